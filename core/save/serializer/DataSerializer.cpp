/*
 * Drives named contexts over an exchangeable implementation, for reading and for writing.
 * BeginRead and BeginWrite raise a shared nesting level and the matching End calls lower it, so
 * the calls must be balanced; the step from 0 to 1 marks a root object, which is where the master
 * header belongs. The writer can queue its calls as closures and replay them in Close. Close then
 * stores the contexts, closes the implementation and, as the last step, deletes contexts that are
 * no longer used.
 */
#include "core/save/serializer/DataSerializer.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/format/DataContext.h"
#include "core/util/EncodeHelper.h"

namespace RozuVeviviv {

template <class Context>
DataSerializer<Context>::DataSerializer(std::unique_ptr<DataSerializerImpl<Context>> implementation,
                                        ContextParameters parameters)
    : m_Implementation(std::move(implementation)), m_masterVersion(DataContainerFactory::MasterVersion()) {
    m_Implementation->SetParameters(std::move(parameters));
}

template <class Context>
DataSerializer<Context>::~DataSerializer() = default;

template <class Context>
Context& DataSerializer<Context>::CreateContext(const std::string& name, ContextParameters parameters) {
    // Checked before the implementation is asked, so a duplicate name has no effect on the
    // existing context.
    if (HasContext(name))
        throw InvalidOperationException("[DataSerializer] - CreateContext: The context already exists: " + name);
    return *m_contexts.Add(name, m_Implementation->CreateContext(name, std::move(parameters)));
}

template <class Context>
Context& DataSerializer<Context>::GetContext(const std::string& name) const {
    const auto* context = m_contexts.Find(name);
    if (!context)
        throw InvalidContextException("The given context is not valid " + name);
    return **context;
}

template <class Context>
bool DataSerializer<Context>::IsValid(const std::string& name) const {
    return GetContext(name).IsValid();
}

template <class Context>
bool DataSerializer<Context>::CanBeClosed(const std::string& name) const {
    return GetContext(name).CanBeClosed();
}

template <class Context>
std::int64_t DataSerializer<Context>::GetPosition(const std::string& name) const {
    return GetContext(name).Position();
}

template <class Context>
void DataSerializer<Context>::SetPosition(std::int64_t position, const std::string& name) {
    GetContext(name).SetPosition(position);
}

template <class Context>
void DataSerializer<Context>::NestInside(const DataSerializer& outer) {
    // An image counts as many levels, because each one may unpack to a lot of memory.
    m_outerLevel = outer.m_outerLevel + outer.m_contextLevel + MaxNesting / 8;
    m_masterVersion = outer.m_masterVersion;
}

template <class Context>
void DataSerializer<Context>::Fail(std::string reason) {
    // The first reason wins, as later errors tend to follow from it. An empty reason is replaced
    // because an empty m_failure means that nothing failed.
    if (m_failure.empty())
        m_failure = reason.empty() ? "Unknown error" : std::move(reason);
}

template <class Context>
bool DataSerializer<Context>::EnterObject() {
    // Tested before the increment, so a refused object leaves the level unchanged.
    if (m_outerLevel + m_contextLevel >= MaxNesting)
        throw InvalidOperationException("[DataSerializer] - EnterObject: The objects are nested too deeply");
    // The outer level is left out here: the first object of a nested image is still the root of
    // its own stream.
    return ++m_contextLevel == 1;
}

template <class Context>
std::vector<std::string> DataSerializer<Context>::ContextNamesAtRoot() const {
    return m_contextLevel == 0 ? m_contexts.Keys() : std::vector<std::string>();
}

template <class Context>
Routine DataSerializer<Context>::CloseContexts() {
    for (const auto& [name, context] : m_contexts) {
        while (!context->CanBeClosed())
            co_yield {};
        context->Close();
    }
    // The contexts go before the implementation closes, because those of a mirroring
    // implementation refer to inner contexts that its Close destroys.
    m_contexts.Clear();
    for (Routine step = m_Implementation->Close(); step.MoveNext();)
        co_yield {};
    co_yield {};
}

template class DataSerializer<DataContextReader>;
template class DataSerializer<DataContextWriter>;

void DataSerializerReader::BeginRead(const std::string& context, const std::string& nameInParent) {
    // Looked up first, so an unknown name throws before the nesting level is raised.
    DataContextReader& source = GetContext(context);
    if (EnterObject()) {
        // A stream without a master header fails on the object header that follows.
        if (const auto masterVersion = source.ReadMasterHeader()) {
            DataContainerFactory::SetMasterVersion(*masterVersion);
            m_masterVersion = *masterVersion;
        }
    }
    source.BeginRead(nameInParent, m_masterVersion);
}

void DataSerializerReader::EndRead(const std::string& context, const std::string& /*nameInParent*/) {
    GetContext(context).EndRead();
    --m_contextLevel;
}

void DataSerializerReader::ReadValue(std::string_view key, DataValue& value, const std::string& context) {
    GetContext(context).Read(key, value);
}

std::string DataSerializerReader::ReadBase64(std::string_view key, const std::string& context) {
    return EncodeHelper::Base64Decode(Read<std::string>(key, context));
}

std::string DataSerializerReader::ReadBase64(std::string_view key, std::string_view defaultValue,
                                             const std::string& context) {
    // The default is encoded only to pass through the same decoding as a stored text, and comes
    // out as it went in.
    return EncodeHelper::Base64Decode(Read<std::string>(key, EncodeHelper::Base64Encode(defaultValue), context));
}

void DataSerializerWriter::Schedule(std::function<void()> work) {
    if (m_isDeferring) {
        // The level is stored with the work so that FinishWriting can restore it for the replay.
        m_deferred.push_back({m_contextLevel, std::move(work)});
        return;
    }
    try {
        work();
    } catch (const std::exception& error) {
        Fail(error.what());
        throw;
    }
}

void DataSerializerWriter::BeginWrite(const std::string& context, const std::string& nameInParent) {
    // The captures are evaluated now, even when the work is deferred: an unknown context or too
    // deep a nesting throws at the caller, and the object counts at once. The reference holds
    // until the replay, since contexts are cleared only after it.
    Schedule([&target = GetContext(context), isRoot = EnterObject(), nameInParent, masterVersion = m_masterVersion] {
        if (isRoot)
            target.WriteMasterHeader(masterVersion);
        target.BeginWrite(nameInParent, masterVersion);
    });
}

void DataSerializerWriter::EndWrite(const std::string& context, const std::string& /*nameInParent*/) {
    Schedule([&target = GetContext(context)] { target.EndWrite(); });
    // Lowered after scheduling, so the end of an object is queued with the same level as its
    // beginning: 1 and 1 for a root object.
    --m_contextLevel;
}

void DataSerializerWriter::WriteValue(std::string_view key, DataValue value, const std::string& context) {
    // The key is copied because the text behind the view may be gone when deferred work runs.
    Schedule([&target = GetContext(context), key = std::string(key), value = std::move(value)] {
        target.Write(key, value);
    });
}

void DataSerializerWriter::WriteBase64(std::string_view key, std::string_view text, const std::string& context) {
    Write(key, EncodeHelper::Base64Encode(text), context);
}

std::vector<std::string> DataSerializerWriter::CleanUnusedContexts(const std::vector<std::string>& usedContexts) {
    // Calls from inside an object add no names and get an empty list back.
    if (m_contextLevel == 0)
        m_unusedContexts.insert(m_unusedContexts.end(), usedContexts.begin(), usedContexts.end());
    return ContextNamesAtRoot();
}

Routine DataSerializerWriter::Close() {
    try {
        FinishWriting();
        for (Routine step = CloseContexts(); step.MoveNext();)
            co_yield {};
    } catch (const std::exception& error) {
        Fail(error.what());
        throw;
    }
    // Reached only when everything was stored; old contexts are deleted after that, so a failed
    // save still has them.
    m_succeeded = true;
    DeleteUnusedContexts();
}

void DataSerializerWriter::FinishWriting() {
    if (!Failure().empty())
        throw InvalidOperationException(Failure());

    // Switched off before the replay, so that anything the work schedules runs at once, in its
    // place, and not in a new queue.
    m_isDeferring = false;
    for (const DeferredWork& work : std::exchange(m_deferred, {})) {
        m_contextLevel = work.contextLevel;
        work.run();
    }
    // The replay leaves the level of its last item behind, so it is reset.
    m_contextLevel = 0;

    for (const auto& [name, context] : m_contexts) {
        // Checked before CloseContexts starts, so an unfinished object stops the save before any
        // context is closed.
        if (!context->IsComplete())
            throw InvalidOperationException("[DataSerializerWriter] - Close: No finished object in context " + name);
        // A name that was written again is still in use: with "a" and "b" listed and a context "a"
        // here, only "b" is deleted.
        std::erase(m_unusedContexts, name);
    }
}

void DataSerializerWriter::DeleteUnusedContexts() {
    try {
        // The first failure ends the loop, and the remaining names are left in place.
        for (const std::string& name : m_unusedContexts)
            DeleteContext(name);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // The save is in place, and nothing refers to a file that is left behind.
    }
}

}  // namespace RozuVeviviv
