#pragma once
// A binding of one table-holder field to its file "Table/<path>": a JSON array of objects, one
// record each (conventions in TableJson.h).
#include <string>
#include <vector>

template <class Record>
struct TableLoad {
    std::string path;  // file name below "Table/"

    // The parsed rows. A file that is missing or does not parse logs an error whose text is the
    // file name alone, followed by a warning with the reason, and yields no rows.
    std::vector<Record> GetValue() const;
};
