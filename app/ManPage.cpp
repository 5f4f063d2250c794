/*
 * Builds the whole manual page as one string of troff source, section by section in reading order.
 * The OPTIONS section is generated from Options::Help(), while the other lists are written out
 * here and go through Section. Text from either source passes through Roff, whereas the troff
 * requests and font changes around it are appended raw, since escaping them would print them as
 * words.
 */
#include "ManPage.h"

#include "CommandLine.h"
#include "platform/ResourceLocation.h"

namespace app {
namespace {

// Text for troff: a leading dot or quote would start a request, a backslash an escape, and a
// hyphen in an option name must stay a hyphen (not a dash) to be copied from the page.
std::string Roff(std::string_view text) {
    // Works one character at a time, so a backslash added for a hyphen is not escaped again:
    // "--frames" becomes "\-\-frames".
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // The zero-width \& takes the first place on the line, so the dot or quote after it prints as
    // text. Testing the output is enough because both characters are copied unchanged above.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// Holds views only, so the strings behind an entry must live until Section returns.
struct Entry {
    std::string_view term, text;
};

void Section(std::string& out, std::string_view title, std::initializer_list<Entry> entries) {
    out += ".SH " + std::string(title) + "\n";
    // After .TP the next line is the hanging term and the line after it the indented text, so the
    // newlines here carry meaning.
    for (const Entry& e : entries) out += ".TP\n.B " + Roff(e.term) + "\n" + Roff(e.text) + "\n";
}

}  // namespace

std::string ManPage(std::string_view version) {
    std::string out;
    out += ".TH RIFFBREAK 6 \"\" \"riffbreak " + Roff(version) + "\" \"Games\"\n";
    out += ".SH NAME\nriffbreak \\- a ball-shooting brick breaker with guitar music\n";
    out += ".SH SYNOPSIS\n.B riffbreak\n[\\fIoptions\\fR]\n";
    out += ".SH DESCRIPTION\n" +
           Roff(
               "Aim, release a volley of balls and break every brick of the level before the field reaches "
               "the bottom: 1000 levels, gems, ball skins, daily rewards, a piggy bank, a pass, unlockable "
               "guitar tracks and 16 languages.") +
           "\n";
    out += ".SH OPTIONS\n";
    for (const OptionHelp& option : Options::Help()) {
        out += ".TP\n.B " + Roff(option.name);
        if (!option.value.empty()) {
            // A value that opens with a bracket is optional and is expected in the form "[=NAME]".
            // Dropping two characters in front and one behind leaves the name: for "[=N]" that is
            // substr(2, 1), "N". The brackets and equals sign are then set in roman and the name
            // in italics.
            if (option.value.front() == '[')
                out += "\\fR[=\\fI" + Roff(option.value.substr(2, option.value.size() - 3)) + "\\fR]";
            else
                out += " \\fI" + Roff(option.value) + "\\fR";
        }
        out += "\n" + Roff(option.text) + "\n";
    }
    // The .PP ends the indentation of the last option, so this sentence stands as a paragraph of
    // its own.
    out += ".PP\n" + Roff("Options take their value as --frames 600 or --frames=600.") + "\n";
    Section(
        out, "CONTROLS",
        {{"mouse or touch", "aim by dragging, release to shoot; buttons are pressed with a click or a tap"},
         {"Escape", "the back key: closes the top popup, pauses a round or asks to leave the game"},
         {"closing the window", "quits the game; progress is saved first"}});
    Section(out, "ENVIRONMENT",
            {{platform::ResourceLocation::kEnvironmentVariable,
              "the folder that holds the game's data (tables, pictures, sounds) instead of the one installed "
              "beside the executable"},
             {"XDG_DATA_HOME",
              "the saves and preferences go to $XDG_DATA_HOME/riffbreak (default "
              "~/.local/share/riffbreak) unless --data-dir names a folder"},
             {"LANG, LC_ALL", "the language of the first start"}});
    Section(out, "FILES",
            {{"/usr/share/games/riffbreak", "the game's data as installed"},
             {"~/.local/share/riffbreak", "saves, preferences, the local cloud copy and the analytics log"}});
    Section(out, "EXIT STATUS",
            {{"0", "the game ended normally"},
             {"1", "the game could not start (no data, no window) or the screenshot could not be saved"},
             {"2", "a bad command line or script"},
             {"3", "a command of the script failed"},
             {"130, 143", "SIGINT or SIGTERM ended the game; it saved as on a normal quit"}});
    return out;
}

}  // namespace app
