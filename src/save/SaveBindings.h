#pragma once
// The table that binds every holder field to its save name, its value type and its cloud flag,
// with the conversions the store needs. Save.cpp walks it; nothing else should.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "save/nrbf/Document.h"
#include "save/nrbf/Result.h"

namespace Save::detail {

// Stores a decoded value into its holder field. Decoding never touches the holders, so a set of
// values can be checked completely before any of them is applied.
using Commit = std::function<void()>;

struct Binding {
    std::string_view name;  // the save name: file name, preference key, cloud key
    bool cloud = false;     // also travels in the cloud blob

    // The field's current value as a graph in doc; returns its node.
    std::function<nrbf::NodeId(nrbf::Document& doc)> encode;
    std::function<nrbf::Result<Commit>(const nrbf::Document& doc, const nrbf::Value& value)> decode;
    std::function<std::string()> toJson;
    std::function<nrbf::Result<Commit>(std::string_view json)> fromJson;
    std::function<void()> setNew;  // the field's new value: an empty list or a new record
};

// In holder order: achievement, ball, coinPig, dailyBonus, dailyFree, item, startItem, level,
// music, pass, playTime, setting, userData, localUserData, classic.
const std::vector<Binding>& Bindings();

}  // namespace Save::detail
