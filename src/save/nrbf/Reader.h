#pragma once
// Decodes an MS-NRBF stream into a Document. Built for untrusted input: every length, count and
// id is checked against the data and the format, nesting of inline records is bounded, references
// (forward ones included, cycles allowed) are resolved after the whole stream is read, and the
// memory a decode may take is bounded by a fixed amount plus a multiple of the input size.
// Failures come back as an error message naming the byte offset and the problem.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "save/nrbf/Document.h"
#include "save/nrbf/Result.h"

namespace nrbf {

struct Limits {
    size_t maxDepth = 64;          // records nested inline inside one another
    size_t baseMemory = 4u << 20;  // bytes of decoded graph allowed for any input
    // plus this many per byte of input (dense streams of tiny objects need about 60)
    size_t memoryPerInputByte = 128;
};

Result<Document> Read(std::span<const uint8_t> bytes, const Limits& limits = {});
Result<Document> Read(std::string_view bytes, const Limits& limits = {});

}  // namespace nrbf
