#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/format_error.h"
#include "platform/records/record.h"

// Records as one stream in the .NET Remoting Binary Format (MS-NRBF). It keeps private fields, nulls,
// the class behind each pointer, and which pointers share a record.
namespace spinwright::platform {

// Throws FormatError for what could not be read back: records that contain themselves, a class that its
// field does not list, or more than 16 MiB.
std::string ToBinary(const Record& record);

std::shared_ptr<Record> ReadBinary(std::string_view bytes, const RecordClass& root_class);

// The record in the stream, or null when the stream holds another class than T. A field that the stream
// lacks keeps its value, so old files outlive the adding of a field. Anything else that does not fit,
// an unknown member included, throws FormatError.
template <class T>
std::shared_ptr<T> FromBinary(std::string_view bytes) {
    return std::static_pointer_cast<T>(ReadBinary(bytes, kRecordClasses<T>[0]));
}

}  // namespace spinwright::platform
