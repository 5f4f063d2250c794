#pragma once
// A small JSON writer for the data files: arrays of flat records, one record per line, so that
// a change of one row is a one-line diff. Only what the tables need: integers, floats, booleans,
// text and nested arrays of flat records (the level maps).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tablegen {

using Value = std::variant<int64_t, double, bool, std::string>;

// One record: keys in the order they are written (the record's field order).
class Row {
public:
    Row& Int(const char* key, int64_t v) { return Add(key, v); }
    Row& Float(const char* key, double v) { return Add(key, v); }
    Row& Bool(const char* key, bool v) { return Add(key, v); }
    Row& Text(const char* key, std::string v) { return Add(key, std::move(v)); }
    const std::vector<std::pair<std::string, Value>>& Fields() const { return m_fields; }

private:
    Row& Add(const char* key, Value v) {
        m_fields.emplace_back(key, std::move(v));
        return *this;
    }
    std::vector<std::pair<std::string, Value>> m_fields;
};

// Floats are written with at most four decimals and no trailing zeros ("0.32", "-0.1325", "0").
std::string FormatFloat(double v);

// `{"a":1,"b":"x"}` on one line.
std::string WriteRow(const Row& row);

// A JSON array of records, one per line, ending with a newline.
std::string WriteTable(const std::vector<Row>& rows);

}  // namespace tablegen
