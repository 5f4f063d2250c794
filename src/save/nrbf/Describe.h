#pragma once
// A compact one-line text of a graph, for logs and test expectations:
//   System.Collections.Generic.List`1[[...]]{_items=Int32[8]{1,2,3,4,5,0,0,0},_size=5,_version=5}
// Int32 values are bare, other primitives carry their type ("Int64:7", "DateTime:627950016000000000/Local"),
// strings are quoted, a class or array met a second time prints as "@n" (n counts first visits).
#include <cstddef>
#include <string>

#include "save/nrbf/Document.h"

namespace nrbf {

std::string Describe(const Document& doc, size_t maxLength = 1u << 16);
std::string Describe(const Document& doc, const Value& value, size_t maxLength = 1u << 16);

}  // namespace nrbf
