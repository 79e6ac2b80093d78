// What stands above the dump.
#pragma once

#include <string_view>

#include "tool/destination.h"
#include "tool/fields.h"

namespace tavrix::tool {

// The "FILE: " line: the name in upper case, its bytes shown as in the dump's text column.
void ShowFileName(std::string_view path, Destination& destination);

// The field table: index, name, type, size and a sample of the colour, one row a field.
void ShowHeader(const FieldList& rec, Destination& destination);

}  // namespace tavrix::tool
