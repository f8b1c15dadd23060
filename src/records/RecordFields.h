#pragma once
// The field list of a record: one entry per JSON key with its member and its kind. A record's
// reader and writer both walk this one list, so a key is spelt in exactly one place.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "records/JsonRead.h"

namespace records {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Counts per key, as the statistics keep them: written as an array of one-member objects.
using CountMap = std::map<int, int>;

enum class FieldKind {
    Int,
    Bool,
    Float,
    Text,
    Record,
    RecordList,
    IntList,
    TextList,
    CountMap,
    Custom,  // read and written by functions of the record's own
};

// Whether the reader, the writer or both take a field.
enum class FieldUse { ReadWrite, ReadOnly, WriteOnly };

template <class Record>
struct Field {
    std::string_view key;
    FieldKind kind;
    FieldUse use;
    // Reads the field from the record's own JSON value (normally an object holding the key).
    void (*read)(Record& record, const rapidjson::Value& object, std::string_view key);
    // Writes the field's value (the key is written by the caller).
    void (*write)(const Record& record, JsonWriter& writer);
};

void writeFloat(JsonWriter& writer, float value);

// ---- how each kind of member is read and written ---------------------------------------------

template <class T>
concept NestedRecord = requires(T record, const rapidjson::Value& value, JsonWriter& writer) {
    record.readJson(value);
};

template <class T>
concept WritableRecord = requires(const T& record, JsonWriter& writer) {
    record.writeJson(writer);
};

template <class T>
struct FieldCodec;

template <>
struct FieldCodec<int> {
    static constexpr FieldKind kind = FieldKind::Int;
    static void read(int& field, const rapidjson::Value& object, std::string_view key) {
        field = readInt(object, key);
    }
    static void write(int field, JsonWriter& writer) { writer.Int(field); }
};

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static void read(bool& field, const rapidjson::Value& object, std::string_view key) {
        field = readBool(object, key);
    }
    static void write(bool field, JsonWriter& writer) { writer.Bool(field); }
};

template <>
struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static void read(float& field, const rapidjson::Value& object, std::string_view key) {
        field = readFloat(object, key);
    }
    static void write(float field, JsonWriter& writer) { writeFloat(writer, field); }
};

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static void read(std::string& field, const rapidjson::Value& object, std::string_view key) {
        field = readText(object, key);
    }
    static void write(const std::string& field, JsonWriter& writer) {
        writer.String(field.data(), static_cast<rapidjson::SizeType>(field.size()));
    }
};

// The array under key, or null when there is none.
inline const rapidjson::Value* findArray(const rapidjson::Value& object, std::string_view key) {
    const rapidjson::Value* member = findMember(object, key);
    return member && member->IsArray() ? member : nullptr;
}

template <>
struct FieldCodec<std::vector<int>> {
    static constexpr FieldKind kind = FieldKind::IntList;
    static void read(std::vector<int>& field, const rapidjson::Value& object, std::string_view key) {
        field.clear();
        const rapidjson::Value* array = findArray(object, key);
        if (!array) return;
        for (const auto& element : array->GetArray()) {
            if (element.IsInt() || element.IsString()) field.push_back(intFromValue(element));
        }
    }
    static void write(const std::vector<int>& field, JsonWriter& writer) {
        writer.StartArray();
        for (int element : field) writer.Int(element);
        writer.EndArray();
    }
};

template <>
struct FieldCodec<std::vector<std::string>> {
    static constexpr FieldKind kind = FieldKind::TextList;
    static void read(std::vector<std::string>& field, const rapidjson::Value& object, std::string_view key) {
        field.clear();
        const rapidjson::Value* array = findArray(object, key);
        if (!array) return;
        for (const auto& element : array->GetArray()) {
            if (element.IsString()) field.emplace_back(element.GetString());
        }
    }
    static void write(const std::vector<std::string>& field, JsonWriter& writer) {
        writer.StartArray();
        for (const auto& element : field) FieldCodec<std::string>::write(element, writer);
        writer.EndArray();
    }
};

template <>
struct FieldCodec<CountMap> {
    static constexpr FieldKind kind = FieldKind::CountMap;
    static void read(CountMap& field, const rapidjson::Value& object, std::string_view key) {
        field.clear();
        const rapidjson::Value* array = findArray(object, key);
        if (!array) return;
        for (const auto& element : array->GetArray()) {
            if (!element.IsObject() || element.MemberCount() == 0) continue;
            const auto& entry = *element.MemberBegin();
            field[leadingInt(entry.name.GetString())] = intFromValue(entry.value);
        }
    }
    static void write(const CountMap& field, JsonWriter& writer) {
        writer.StartArray();
        for (const auto& [entryKey, count] : field) {
            writer.StartObject();
            const std::string name = std::to_string(entryKey);
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            writer.Int(count);
            writer.EndObject();
        }
        writer.EndArray();
    }
};

// A nested record: read only when the key is there, whatever its value holds; otherwise it keeps
// what it held.
template <NestedRecord T>
struct FieldCodec<T> {
    static constexpr FieldKind kind = FieldKind::Record;
    static void read(T& field, const rapidjson::Value& object, std::string_view key) {
        if (const rapidjson::Value* member = findMember(object, key)) field.readJson(*member);
    }
    static void write(const T& field, JsonWriter& writer) requires WritableRecord<T> {
        field.writeJson(writer);
    }
};

// A list of records: emptied, then one element per array entry, each from a fresh record.
template <NestedRecord T>
struct FieldCodec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::RecordList;
    static void read(std::vector<T>& field, const rapidjson::Value& object, std::string_view key) {
        field.clear();
        const rapidjson::Value* array = findArray(object, key);
        if (!array) return;
        field.reserve(array->Size());
        for (const auto& element : array->GetArray()) {
            T record;
            record.readJson(element);
            field.push_back(std::move(record));
        }
    }
    static void write(const std::vector<T>& field, JsonWriter& writer) requires WritableRecord<T> {
        writer.StartArray();
        for (const auto& element : field) element.writeJson(writer);
        writer.EndArray();
    }
};

template <auto Member>
struct MemberOf;
template <class R, class T, T R::*Member>
struct MemberOf<Member> {
    using Record = R;
    using Type = T;
};

template <auto Member>
void readMember(typename MemberOf<Member>::Record& record, const rapidjson::Value& object,
                std::string_view key) {
    FieldCodec<typename MemberOf<Member>::Type>::read(record.*Member, object, key);
}

template <auto Member>
void writeMember(const typename MemberOf<Member>::Record& record, JsonWriter& writer) {
    FieldCodec<typename MemberOf<Member>::Type>::write(record.*Member, writer);
}

// The entry for a member whose kind follows from its type. A nested record without a writer of its
// own leaves the entry without one too.
template <auto Member>
Field<typename MemberOf<Member>::Record> field(std::string_view key, FieldUse use = FieldUse::ReadWrite) {
    using Record = typename MemberOf<Member>::Record;
    using Codec = FieldCodec<typename MemberOf<Member>::Type>;
    void (*write)(const Record&, JsonWriter&) = nullptr;
    if constexpr (requires(const Record& record, JsonWriter& writer) {
                      Codec::write(record.*Member, writer);
                  }) {
        write = &writeMember<Member>;
    }
    return {key, Codec::kind, use, &readMember<Member>, write};
}

// The entry for a field that the record reads and writes in a form of its own.
template <class Record>
Field<Record> customField(std::string_view key,
                          void (*read)(Record&, const rapidjson::Value&, std::string_view),
                          void (*write)(const Record&, JsonWriter&), FieldUse use = FieldUse::ReadWrite) {
    return {key, FieldKind::Custom, use, read, write};
}

// The member is named as its key, so the key is spelt once.
#define RECORD_FIELD(Record, name, ...) ::records::field<&Record::name>(#name __VA_OPT__(, ) __VA_ARGS__)

// ---- the list of one record ---------------------------------------------------------------------

template <class Record>
class RecordFields {
  public:
    // Fields in reading order. The writer takes them in the same order, leaving out the read-only
    // ones, unless writerKeys gives its own order.
    RecordFields(std::vector<Field<Record>> fields, std::vector<std::string_view> writerKeys = {},
                 void (*afterRead)(Record&) = nullptr)
        : fields_(std::move(fields)), afterRead_(afterRead) {
        if (writerKeys.empty()) {
            for (size_t index = 0; index < fields_.size(); ++index) {
                if (fields_[index].use != FieldUse::ReadOnly) writerOrder_.push_back(index);
            }
        } else {
            for (std::string_view key : writerKeys) writerOrder_.push_back(indexOf(key));
        }
    }

    const std::vector<Field<Record>>& all() const { return fields_; }

    void read(Record& record, const rapidjson::Value& value) const {
        for (const auto& entry : fields_) {
            if (entry.use != FieldUse::WriteOnly) entry.read(record, value, entry.key);
        }
        if (afterRead_) afterRead_(record);
    }

    void write(const Record& record, JsonWriter& writer) const {
        writer.StartObject();
        for (size_t index : writerOrder_) {
            const auto& entry = fields_[index];
            if (!entry.write) fail("record writer names a field that cannot be written", entry.key);
            writer.Key(entry.key.data(), static_cast<rapidjson::SizeType>(entry.key.size()));
            entry.write(record, writer);
        }
        writer.EndObject();
    }

    std::vector<std::string_view> writerKeys() const {
        std::vector<std::string_view> keys;
        for (size_t index : writerOrder_) keys.push_back(fields_[index].key);
        return keys;
    }

  private:
    size_t indexOf(std::string_view key) const {
        for (size_t index = 0; index < fields_.size(); ++index) {
            if (fields_[index].key == key) return index;
        }
        fail("record writer names an unknown key", key);
    }

    // A fault in the table itself, which the first use of the record finds.
    [[noreturn]] static void fail(const char* what, std::string_view key) {
        std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(key.size()), key.data());
        std::abort();
    }

    std::vector<Field<Record>> fields_;
    std::vector<size_t> writerOrder_;
    void (*afterRead_)(Record&);
};

// ---- the reader and writer a record gets from its list ------------------------------------------

template <class Record>
struct RecordReader {
    // Fills the record from a parsed value; never fails (see JsonRead.h for the rules).
    void createFromJson(const rapidjson::Value& value) { readJson(value); }
    bool operator==(const RecordReader&) const = default;
    void readJson(const rapidjson::Value& value) {
        Record::fields().read(static_cast<Record&>(*this), value);
    }
};

template <class Record>
struct RecordWriter {
    // The record as compact JSON text, members in the writer's order.
    std::string saveToJson() const {
        rapidjson::StringBuffer buffer;
        JsonWriter writer(buffer);
        writeJson(writer);
        return {buffer.GetString(), buffer.GetSize()};
    }
    void writeJson(JsonWriter& writer) const {
        Record::fields().write(static_cast<const Record&>(*this), writer);
    }
    bool operator==(const RecordWriter&) const = default;
};

}  // namespace records
