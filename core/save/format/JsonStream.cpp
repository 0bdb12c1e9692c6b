/*
 * Reads and writes contexts as JSON text, in a document whose root object holds the context's
 * object under its name. Both contexts find or place values by name, so the key tables of the base
 * classes are not used. The reader parses the whole text in its constructor and then walks the
 * tree with a stack of open objects. The writer appends to a string as calls arrive, with a stack
 * of the member names used so far, and hands the text to the stream only in Close.
 */
#include "core/save/format/JsonStream.h"

#include "core/save/format/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace RozuVeviviv::JsonStream {
namespace {

using nlohmann::json;

constexpr const char* FamilyName = "JsonStream";
constexpr const char* FILENAME_EXTENSION_TOKEN = "json";

class ContextReader final : public DataContextReader {
public:
    // With exceptions turned off, malformed text yields a discarded value, which is no object
    // either, so one test catches both cases.
    ContextReader(MemoryStream& buffer, const std::string& context)
        : m_document(json::parse(Engine::AsText(buffer.Read(buffer.Remaining())), nullptr, false)) {
        if (!m_document.is_object())
            throw CorruptDataException("[JsonStreamDataContext] - Constructor: The text is not a JSON object");
        // The root must be on the stack before Open, which looks up the context's name in the
        // innermost object.
        m_openObjects.push_back(&m_document);
        Open(context);
    }

    bool SupportRandomAccess() const override { return true; }
    bool IsValid() const override { return !m_openObjects.empty(); }

private:
    void BeginReadImpl(const std::string& nameInParent, std::uint32_t /*masterVersion*/) override {
        Open(nameInParent);
    }
    void ReadImp(std::string_view key, DataValue& value) override { FromJson(Member(key), value); }

    void EndReadImpl() override {
        // The root always stays on the stack, so that Member has an object to search even after
        // one EndRead too many.
        if (m_openObjects.size() > 1)
            m_openObjects.pop_back();
    }

    void Open(const std::string& name) {
        const json& member = Member(name);
        if (!member.is_object())
            throw CorruptDataException(fmt::format("[JsonStreamDataContext] - BeginRead: [{}] is not an object", name));
        m_openObjects.push_back(&member);
    }

    // Searches only the innermost open object; a name in an enclosing object is not found.
    const json& Member(std::string_view key) const {
        const json& object = *m_openObjects.back();
        const auto found = object.find(key);
        if (found == object.end())
            throw CorruptDataException(fmt::format("[JsonStreamDataContext] - Read: Key [{}] not found", key));
        return *found;
    }

    // The stack points into this document, which is const so that no change can move the objects.
    const json m_document;
    std::vector<const json*> m_openObjects;
};

/// Members arrive in the order in which they stand in the document, so the text is built as they come. The stream
/// gets it at the close.
class ContextWriter final : public DataContextWriter {
public:
    ContextWriter(std::shared_ptr<MemoryStream> buffer, const std::string& context, bool prettyPrint)
        : m_buffer(std::move(buffer)), m_prettyPrint(prettyPrint) {
        // Opens the root and the context's object, so the text starts as {"name":{ and Close has
        // two braces to add even if no object was written.
        OpenObject();
        AddName(context);
        OpenObject();
    }

    bool SupportRandomAccess() const override { return true; }
    bool IsValid() const override { return m_buffer->Length() > 0; }

    void Close() override {
        // Closes whatever is still open, so the braces balance even after an aborted write.
        // Whether the content is complete is for IsComplete to tell.
        while (!m_openObjects.empty())
            CloseObject();
        // The mark belongs only at the very start, so a stream already written to gets none in its
        // middle.
        if (m_buffer->Position() == 0)
            m_buffer->Write(Engine::AsBytes(ByteOrderMark));
        m_buffer->Write(Engine::AsBytes(m_text));
    }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Includes the root and the context's object, which leaves room for 23 levels of BeginWrite.
    static constexpr std::size_t MaxDepth = 25;

    void BeginWriteImpl(const std::string& nameInParent, std::uint32_t /*masterVersion*/) override {
        AddName(nameInParent);
        OpenObject();
    }

    // EndWrite in the base class throws if no BeginWrite is open, so this cannot close the
    // context's own object.
    void EndWriteImpl() override { CloseObject(); }

    void WriteImp(std::string_view key, const DataValue& value) override {
        AddName(key);
        m_text += ToJson(value);
    }

    void OpenObject() {
        if (m_openObjects.size() == MaxDepth)
            throw InvalidOperationException("[JsonStreamDataContext] - BeginWrite: The objects are nested too deeply");
        m_openObjects.emplace_back();
        m_text += '{';
    }

    void CloseObject() {
        // Must be asked before the pop. The line break comes after it, so that the brace is
        // indented like the line that opened the object; an empty object stays "{}" on one line.
        const bool isEmpty = m_openObjects.back().empty();
        m_openObjects.pop_back();
        if (!isEmpty)
            StartLine();
        m_text += '}';
    }

    void AddName(std::string_view name) {
        std::set<std::string>& names = m_openObjects.back();
        // Names need to be unique only within one object, as each level has its own set.
        if (!names.emplace(name).second)
            throw InvalidOperationException(fmt::format("[JsonStreamDataContext] - Write: Duplicate key {}", name));
        // The new name is already in the set, so the first member sees a size of 1 and gets no
        // comma. Without pretty printing, two members give {"a":1,"b":2}.
        if (names.size() > 1)
            m_text += ',';
        StartLine();
        m_text += Quote(name) + ':';
    }

    void StartLine() {
        // One tab for each open object: members of the context's object stand two tabs in.
        if (m_prettyPrint)
            m_text.append("\n").append(m_openObjects.size(), '\t');
    }

    const std::shared_ptr<MemoryStream> m_buffer;
    const bool m_prettyPrint;
    std::string m_text;
    std::vector<std::set<std::string>> m_openObjects;  ///< The member names of each.
};

// Both serializers accept the name, so the same parameters can serve for reading and writing, but
// only the writer looks at the value.
std::vector<std::string> WithPrettyPrint(std::vector<std::string> parameterNames) {
    parameterNames.emplace_back(PRETTYPRINT_TOKEN);
    return parameterNames;
}

}  // namespace

SerializerReader::SerializerReader() : FileFamilyReader(FamilyName, FILENAME_EXTENSION_TOKEN) {}

std::vector<std::string> SerializerReader::GetValidCreateContextParametersImpl() const {
    return WithPrettyPrint(FileFamily::GetValidCreateContextParametersImpl());
}

std::unique_ptr<DataContextReader> SerializerReader::CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                                        const ContextParameters& parameters,
                                                                        int /*nestedChilds*/) {
    // The reader takes all the text in its constructor and needs no share of the stream. The
    // nesting depth is ignored because it only reserves room for object headers, which JSON does
    // not use.
    return std::make_unique<ContextReader>(*stream, ContextName(parameters));
}

SerializerWriter::SerializerWriter() : FileFamilyWriter(FamilyName, FILENAME_EXTENSION_TOKEN) {}

std::vector<std::string> SerializerWriter::GetValidCreateContextParametersImpl() const {
    return WithPrettyPrint(FileFamily::GetValidCreateContextParametersImpl());
}

std::unique_ptr<DataContextWriter> SerializerWriter::CreateInstanceImpl(std::shared_ptr<MemoryStream> stream,
                                                                        const ContextParameters& parameters,
                                                                        int /*nestedChilds*/) {
    // The writer keeps the stream alive, since it writes to it only in Close. Text is indented
    // unless the caller turns that off.
    return std::make_unique<ContextWriter>(std::move(stream), ContextName(parameters),
                                           FindParameter<bool>(parameters, PRETTYPRINT_TOKEN).value_or(true));
}

}  // namespace RozuVeviviv::JsonStream
