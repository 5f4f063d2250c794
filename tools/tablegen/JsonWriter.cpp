/*
 * Turns rows of typed fields into JSON text. WriteTable joins the output of WriteRow, which
 * escapes each key and passes the value to WriteValue; that picks a form by the type the variant
 * holds, sending floats to FormatFloat and text to Escape.
 */
#include "JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace tablegen {
namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: bytes of 0x80 and above would compare as
                // negative and be escaped, breaking UTF-8 text that otherwise passes through
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string WriteValue(const Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<double>(&value)) return FormatFloat(*f);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return "\"" + Escape(std::get<std::string>(value)) + "\"";
}

}  // namespace

std::string FormatFloat(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the loop above, so 100 goes from "100.0000" to "100." and then "100",
    // keeping its own zeros.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.00001 prints as "-0.0000" and has been stripped to "-0" by now.
    if (s == "-0") s = "0";
    return s;
}

std::string WriteRow(const Row& row) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : row.Fields()) {
        if (!first) out += ",";
        first = false;
        out += "\"" + Escape(key) + "\":" + WriteValue(value);
    }
    return out + "}";
}

std::string WriteTable(const std::vector<Row>& rows) {
    if (rows.empty()) return "[]\n";
    std::string out = "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        out += "  " + WriteRow(rows[i]);
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}

}  // namespace tablegen
