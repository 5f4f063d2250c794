#pragma once
// Encodes a Document as an MS-NRBF stream the way the .NET binary formatter lays one out: the
// root first with id 1, then every referenced object in the order it was first referenced (a
// queue), strings written where first met and referenced afterwards, value types (structs,
// enumerations) inline with negative ids, one class description per layout and ClassWithId for
// later instances, library records just before the first record that names them, and runs of
// null array slots folded into ObjectNullMultiple records. Ids come from one counter shared by
// objects and libraries, in the order they are met.
#include <cstdint>
#include <vector>

#include "save/nrbf/Document.h"
#include "save/nrbf/Result.h"

namespace nrbf {

struct WriteLimits {
    size_t maxDepth = 64;          // value types inline inside one another (the reader's default)
    size_t maxBytes = 256u << 20;  // a value type referenced from many places is copied each time
};

// Fails for graphs that cannot be written: dangling references, values that do not match their
// declared types, value types nested in themselves or copied past the size limit.
Result<std::vector<uint8_t>> Write(const Document& doc, const WriteLimits& limits = {});

}  // namespace nrbf
