// What stands above the dump. Names and types are shown as PrintableText gives them.
#pragma once

#include <string_view>

#include "tool/destination.h"
#include "tool/fields.h"

namespace tavrix::tool {

// The "FILE: " line: the name in upper case.
void ShowFileName(std::string_view path, Destination& destination);

// The field table: index, name, type, size and a sample of the colour, one row a field.
void ShowHeader(const FieldList& rec, Destination& destination);

}  // namespace tavrix::tool
