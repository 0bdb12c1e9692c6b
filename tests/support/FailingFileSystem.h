#pragma once

#include "engine/platform/FileSystem.h"
#include "engine/runtime/Service.h"

#include <mutex>

namespace Testing {

/// The real files, except that it keeps a list of what was done to them and fails where a test says so. A write that
/// fails stores the first half of its bytes, as a full disk would.
class FailingFileSystem : public Engine::FileSystem {
public:
    /// Puts one in the place of the running game's file system.
    static FailingFileSystem& Install() {
        const auto files = std::make_shared<FailingFileSystem>();
        Engine::Provide<Engine::FileSystem>(files);
        return *files;
    }

    /// Fails one operation: the next for 0, the one after it for 1, and so on.
    void FailOperation(int index) {
        const std::scoped_lock guard(m_lock);
        m_failingIndex = std::ssize(m_operations) + index;
    }

    /// Fails every operation whose description starts like this, such as "read ZEPHON.dat"; none when it is empty.
    /// The error gives that cause, as the system would.
    void FailAll(std::string description, std::errc cause = std::errc::io_error) {
        const std::scoped_lock guard(m_lock);
        m_failingPrefix = std::move(description);
        m_cause = cause;
    }

    /// Everything that was tried so far, each as its verb and the file's name: "sync ZEPHON.dat.1".
    std::vector<std::string> Operations() {
        const std::scoped_lock guard(m_lock);
        return m_operations;
    }

    bool Exists(const Engine::Path& path) override {
        Try("exists", path);
        return FileSystem::Exists(path);
    }

    Engine::Bytes ReadAllBytes(const Engine::Path& path, std::size_t limit = SIZE_MAX) override {
        Try("read", path);
        return FileSystem::ReadAllBytes(path, limit);
    }

    void Write(const Engine::Path& path, Engine::ByteView bytes) override {
        FileSystem::Write(path, bytes.first(bytes.size() / 2));
        Try("write", path);
        FileSystem::Append(path, bytes.subspan(bytes.size() / 2));
    }

    void Append(const Engine::Path& path, Engine::ByteView bytes) override {
        Try("append", path);
        FileSystem::Append(path, bytes);
    }

    /// A test's files need not survive a power cut, and really syncing is slow.
    void Sync(const Engine::Path& path) override { Try("sync", path); }

    void Move(const Engine::Path& from, const Engine::Path& to) override {
        Try("move", from);
        FileSystem::Move(from, to);
    }

    void Delete(const Engine::Path& path) override {
        Try("delete", path);
        FileSystem::Delete(path);
    }

    void DeleteFolder(const Engine::Path& folder) override {
        Try("delete folder", folder);
        FileSystem::DeleteFolder(folder);
    }

private:
    void Try(const std::string& verb, const Engine::Path& path) {
        const std::scoped_lock guard(m_lock);
        const bool isItsTurn = std::ssize(m_operations) == m_failingIndex;
        const std::string& description = m_operations.emplace_back(verb + " " + path.filename().string());
        if (isItsTurn || (!m_failingPrefix.empty() && description.starts_with(m_failingPrefix)))
            throw Engine::FileError("cannot " + description + ": the test forbids it", std::make_error_code(m_cause));
    }

    std::mutex m_lock;
    std::vector<std::string> m_operations;
    std::ptrdiff_t m_failingIndex = -1;
    std::string m_failingPrefix;
    std::errc m_cause = std::errc::io_error;
};

}  // namespace Testing
