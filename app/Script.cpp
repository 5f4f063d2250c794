/*
 * Turns script text into a list of typed commands or into one error message; nothing is executed
 * here. Load reads a file and hands its text to Parse, which strips comments, splits each line
 * into words and gives them to ParseLine. ParseLine picks the command by its first word and
 * returns either an action or an error text. Parse alone knows the line number and puts it in
 * front of that text, so the messages built further down leave it out.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app::script {
namespace {

// Splits at whitespace with no quoting, so no argument can contain a space. The words are never
// empty, which ParseLine relies on when it looks at a first character.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // The whole text must be used up: "12abc" stops before the end and fails, as does a number too
    // large for T. from_chars skips no leading space and takes no plus sign.
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan" as doubles; they would slip past checks such as seconds <
// 0, so they are turned away here.
bool ParseFinite(std::string_view text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out);
}

// "2024-03-05T14:07:09", read as local time.
std::optional<DateTime> ParseLocalMoment(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, which keeps the fixed positions below within the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    std::string_view t(text);
    if (!ParseNumber(t.substr(0, 4), y) || !ParseNumber(t.substr(5, 2), mo) ||
        !ParseNumber(t.substr(8, 2), d) || !ParseNumber(t.substr(11, 2), h) ||
        !ParseNumber(t.substr(14, 2), mi) || !ParseNumber(t.substr(17, 2), s))
        return std::nullopt;
    return DateTime::FromCivil(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
}

// The KEY VALUE[,VALUE...] N of a waitfor (or of a key ... until), or an error text.
std::variant<WaitFor, std::string> ParseWaitFor(const std::string& command, const std::string& key,
                                                const std::string& values, const std::string& frames) {
    WaitFor f;
    f.key = key;
    // Takes one value per round: "a,b" gives "a" with start moving to 2, then "b", where no
    // further comma ends the loop. A trailing comma leaves an empty last value and is refused.
    for (size_t start = 0;;) {
        size_t comma = values.find(',', start);
        std::string v = values.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (v.empty()) return command + " has an empty value in '" + Quoted(values) + "'";
        f.values.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (!ParseNumber(frames, f.maxFrames) || f.maxFrames < 0)
        return command + " needs a whole number of frames last, not '" + Quoted(frames) + "'";
    return f;
}

std::optional<platform::Input::Key> KeyByName(std::string_view name) {
    using K = platform::Input::Key;
    // Names match exactly, including case. Escape is not listed because ParseLine handles it as
    // the back key before asking here.
    static const std::pair<std::string_view, K> kNames[] = {
        {"Left", K::Left},   {"Right", K::Right}, {"Up", K::Up}, {"Down", K::Down},  {"Tab", K::Tab},
        {"Enter", K::Enter}, {"Space", K::Space}, {"R", K::R},   {"Shift", K::Shift}};
    for (const auto& [n, k] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

// The command of one line, or an error text.
std::variant<Action, std::string> ParseLine(const std::vector<std::string>& w) {
    const std::string& name = w[0];
    // Counts arguments without the command name, so count(1) means two words in w.
    auto count = [&](size_t n) { return w.size() == n + 1; };
    if (name == "wait") {
        if (!count(1)) return std::string("wait needs one argument: N frames or Ns seconds");
        const std::string& a = w[1];
        // The suffix alone chooses the unit: "90" is 90 frames and "1.5s" is 1.5 seconds. A bare
        // "s" leaves an empty number, which ParseNumber refuses.
        if (!a.empty() && a.back() == 's') {
            double seconds = 0;
            if (!ParseFinite(std::string_view(a).substr(0, a.size() - 1), seconds) || seconds < 0)
                return "wait needs a number of seconds such as 1.5s, not '" + Quoted(a) + "'";
            return WaitSeconds{seconds};
        }
        int64_t frames = 0;
        if (!ParseNumber(a, frames) || frames < 0)
            return "wait needs a whole number of frames, not '" + Quoted(a) + "'";
        return WaitFrames{frames};
    }
    if (name == "press" || name == "press?" || name == "press-through") {
        if (!count(1)) return name + " needs one node path";
        return Press{w[1], name == "press?", name == "press-through"};
    }
    if (name == "waitfor") {
        if (!count(3)) return std::string("waitfor needs KEY VALUE[,VALUE...] N");
        auto parsed = ParseWaitFor("waitfor", w[1], w[2], w[3]);
        if (auto* error = std::get_if<std::string>(&parsed)) return *error;
        return std::get<WaitFor>(parsed);
    }
    if (name == "key") {
        if (!count(1) && !count(5))
            return std::string("key needs NAME, or NAME until KEY VALUE[,VALUE...] N");
        Key k;
        k.name = w[1];
        // A view into k.name, which must stay unchanged while base is in use. The name keeps its
        // "Shift+" prefix; only base loses it, so "Shift+Tab" is looked up as "Tab" with shift
        // set.
        std::string_view base = k.name;
        if (base.rfind("Shift+", 0) == 0) {
            k.shift = true;
            base.remove_prefix(6);
        }
        if (base == "Escape") {
            if (k.shift) return std::string("key Shift+Escape is not a key the game knows");
            // k.key keeps its default, Enter, in this case, so whoever runs the command has to
            // test isBack before looking at key.
            k.isBack = true;
        } else if (auto key = KeyByName(base)) {
            k.key = *key;
        } else {
            return "key needs Left, Right, Up, Down, Tab, Enter, Space, R, Shift or Escape (Shift+ before "
                   "one), not '" +
                   Quoted(k.name) + "'";
        }
        // The five arguments are NAME, until, KEY, the values and N, so the condition starts at
        // w[3].
        if (count(5)) {
            if (w[2] != "until") return "key NAME until KEY VALUE N, not '" + Quoted(w[2]) + "'";
            auto until = ParseWaitFor("key ... until", w[3], w[4], w[5]);
            if (auto* error = std::get_if<std::string>(&until)) return *error;
            k.until = std::get<WaitFor>(until);
        }
        return k;
    }
    if (name == "touch") {
        if (!count(3)) return std::string("touch needs down|drag|up X Y");
        Touch t;
        if (w[1] == "down")
            t.phase = Touch::Phase::Down;
        else if (w[1] == "drag")
            t.phase = Touch::Phase::Drag;
        else if (w[1] == "up")
            t.phase = Touch::Phase::Up;
        else
            return "touch needs down, drag or up, not '" + Quoted(w[1]) + "'";
        double x = 0, y = 0;
        if (!ParseFinite(w[2], x) || !ParseFinite(w[3], y))
            return "touch needs a world point X Y, not '" + Quoted(w[2] + " " + w[3]) + "'";
        t.x = static_cast<float>(x);
        t.y = static_cast<float>(y);
        return t;
    }
    if (name == "back") {
        if (!count(0)) return std::string("back takes no argument");
        return Back{};
    }
    if (name == "clock") {
        if (!count(1)) return std::string("clock needs YYYY-MM-DDTHH:MM:SS or +N");
        // The plus sign marks a relative move and is cut off before parsing, since from_chars
        // would reject it. "+-5" still parses, as -5, and is refused by the sign test.
        if (w[1][0] == '+') {
            double seconds = 0;
            if (!ParseFinite(std::string_view(w[1]).substr(1), seconds) || seconds < 0)
                return "clock +N needs a number of seconds, not '" + Quoted(w[1]) + "'";
            return ClockAdvance{seconds};
        }
        auto moment = ParseLocalMoment(w[1]);
        if (!moment)
            return "clock needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + Quoted(w[1]) + "'";
        return ClockSet{*moment};
    }
    if (name == "screenshot") {
        if (!count(1)) return std::string("screenshot needs one file name");
        return Screenshot{w[1]};
    }
    if (name == "resize") {
        if (!count(1)) return std::string("resize needs WIDTHxHEIGHT");
        Resize r;
        // Splits at the first x: "640x480" gives 640 and 480, while in "640x480x2" the height text
        // "480x2" fails to parse. The sizes are compared only after both numbers have been read.
        const size_t x = w[1].find('x');
        if (x == std::string::npos || !ParseNumber(std::string_view(w[1]).substr(0, x), r.width) ||
            !ParseNumber(std::string_view(w[1]).substr(x + 1), r.height) || r.width < 64 || r.height < 64 ||
            r.width > 8192 || r.height > 8192)
            return "resize needs WIDTHxHEIGHT (64 to 8192), not '" + w[1] + "'";
        return r;
    }
    if (name == "dump") {
        if (!count(0)) return std::string("dump takes no argument");
        return Dump{};
    }
    return "unknown command '" + Quoted(name) + "'";
}

}  // namespace

ParseResult Parse(const std::string& source) {
    ParseResult result;
    std::istringstream in(source);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Cuts at the first '#' wherever it stands, even inside a word, so no argument can contain
        // one.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // Lines of a CRLF file still end in a carriage return. The word split would ignore it, but
        // the trimming below removes only spaces and tabs and would leave it in the stored text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = SplitWords(line);
        // Past this point the line holds at least one word, so ParseLine may read w[0] and both
        // searches below find a character.
        if (words.empty()) continue;
        auto parsed = ParseLine(words);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            // The first bad line ends the parse and drops the commands gathered so far, so a
            // result with an error carries no commands.
            result.commands.clear();
            result.error = "line " + std::to_string(lineNumber) + ": " + *error;
            return result;
        }
        size_t first = line.find_first_not_of(" \t");
        size_t last = line.find_last_not_of(" \t");
        result.commands.push_back(
            {lineNumber, line.substr(first, last - first + 1), std::get<Action>(parsed)});
    }
    return result;
}

std::string Quoted(std::string_view text) {
    if (text.size() <= kMaxQuoted) return std::string(text);
    // The text is longer than 200 bytes here, so text[end] exists. UTF-8 continuation bytes have
    // the form 10xxxxxx; stepping back over them puts the cut before a character's first byte.
    // With a three-byte character at bytes 199 to 201, end moves from 200 to 199.
    size_t end = kMaxQuoted;
    // Cut between characters, not inside one.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

ParseResult Load(const std::filesystem::path& file) {
    std::error_code ec;
    // Tested separately because opening a folder as a stream can succeed on some platforms. A
    // missing file makes this false without throwing and is reported by the open below.
    if (std::filesystem::is_directory(file, ec)) {
        ParseResult r;
        r.error = "the script " + file.string() + " is a folder, not a file";
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ParseResult r;
        r.error = "cannot read the script " + file.string();
        return r;
    }
    std::ostringstream text;
    // An empty file adds nothing to the text, and Parse then returns no commands and no error.
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace app::script
