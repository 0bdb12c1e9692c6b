"""A mail server for one session on loopback, which demands STARTTLS and a login.

Usage: mail_server.py CERTIFICATE KEY PASSWORD, or "plain" alone for a server that offers no TLS.
Prints its port, then what it receives. It ends when the client leaves, or after a minute without one.
"""

import asyncio
import email
import email.policy
import logging
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult


class Printer:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print("envelope:", envelope.mail_from, "->", *envelope.rcpt_tos)
        print("subject:", message["Subject"])
        print(f"{message.get_body().get_content_type()}:", message.get_body().get_content())
        for attachment in message.iter_attachments():
            print("attachment:", attachment.get_filename(), attachment.get_content().hex().upper())
        return "250 OK"


def authenticate(server, session, envelope, mechanism, credentials):
    print("login:", credentials.login.decode())
    return AuthResult(success=credentials.password.decode() == sys.argv[-1], handled=False)


async def serve():
    tls = None
    if sys.argv[1] != "plain":
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(sys.argv[1], sys.argv[2])
    done = asyncio.Event()

    class Session(SMTP):
        def connection_lost(self, error):
            super().connection_lost(error)
            done.set()

        async def handle_exception(self, error):
            done.set()
            return "421 Closing"

    def make_session():
        return Session(Printer(), hostname="localhost", tls_context=tls, authenticator=authenticate,
                       auth_required=True, auth_require_tls=tls is not None)

    server = await asyncio.get_running_loop().create_server(make_session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.wait_for(done.wait(), 60)


logging.disable()
sys.stdout.reconfigure(encoding="utf-8")
asyncio.run(serve())
