/*
 * Turns the lookup tool's argument list into CliOptions and supplies its help and version text.
 * Arguments are scanned once from left to right: options set the direction, speech or
 * standard-input mode, help and version return at once, and anything else is collected as a word
 * after a UTF-8 check. Conflicts that depend on the whole list are checked after the scan. Any
 * failure returns options in Error mode with a message and no words.
 */
#include "CliArguments.h"

#include "CliText.h"
#include "core/design/Version.h"

namespace quorvane::cli {

CliOptions parseArguments(const std::vector<std::string>& args) {
    CliOptions o;
    bool stdinMode = false;
    bool optionsEnd = false;
    // fail sets the error on o and returns a copy with the word list emptied, so callers never see
    // partial words after an error.
    auto fail = [&o](std::string message) {
        o.mode = CliOptions::Mode::Error;
        o.error = std::move(message);
        o.words.clear();
        return o;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is one character long, so it skips this branch and is taken as the
        // standard-input marker below. After "--" neither test applies, and "-x" or "-" is kept as
        // a word.
        if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            if (a == "--") {
                optionsEnd = true;
            } else if (a == "--help" || a == "-h") {
                // Help and version discard the options read so far and stop scanning, so "--en
                // --help" shows help, but an error earlier in the list still wins: "--bad --help"
                // fails.
                o = CliOptions{};
                o.mode = CliOptions::Mode::Help;
                return o;
            } else if (a == "--version" || a == "-V") {
                o = CliOptions{};
                o.mode = CliOptions::Mode::Version;
                return o;
            } else if (a == "--en" || a == "--hy") {
                const Direction d =
                    a == "--en" ? Direction::EnglishToArmenian : Direction::ArmenianToEnglish;
                // Repeating the same direction is allowed; only a mix of --en and --hy fails.
                if (o.direction && *o.direction != d)
                    return fail("--en and --hy cannot be given together");
                o.direction = d;
            } else if (a == "--say") {
                o.say = true;
            } else if (a == "--stdin") {
                stdinMode = true;
            } else {
                // An option that is not valid UTF-8 is not echoed back, so the message stays valid
                // text.
                return fail("unknown option " + (isValidUtf8(a) ? a : std::string("(not UTF-8)")) +
                            " (see --help)");
            }
            continue;
        }
        if (!optionsEnd && a == "-") {
            stdinMode = true;
            continue;
        }
        if (a.empty())
            return fail("an empty word cannot be looked up");
        // Words are numbered from 1 among those accepted so far: with two words already kept, a
        // bad one is reported as word 3.
        if (!isValidUtf8(a))
            return fail("word " + std::to_string(o.words.size() + 1) + " is not valid UTF-8");
        o.words.push_back(a);
    }
    // These checks need the whole list, so they run after the scan; for example, "-" together with
    // words fails, and so does "--say -".
    if (stdinMode && !o.words.empty())
        return fail("give words or read them from standard input (-), not both");
    if (stdinMode && o.say)
        return fail("--say speaks words given as arguments, not standard input");
    if (!stdinMode && o.words.empty())
        return fail("no word given (see --help)");
    o.mode = stdinMode ? CliOptions::Mode::Stdin : CliOptions::Mode::Words;
    return o;
}

std::string usageText() {
    return "Usage: quorvane-lookup [--en | --hy] [--say] WORD...\n"
           "       quorvane-lookup [--en | --hy] - | --stdin\n"
           "Looks words up in the Quorvane English-Armenian dictionary.\n"
           "\n"
           "A word in Armenian letters is looked up among the Armenian headwords, any other\n"
           "among the English ones. The answer is the headword itself, else the headword it is\n"
           "an inflected form of, else for a word in Latin letters the Armenian headword it\n"
           "spells (barev, shnorhakalutyun, jur), else the first headword that begins with\n"
           "the word. A word that matches nothing is offered the headwords one or two\n"
           "letters from it.\n"
           "\n"
           "  --en           look every word up among the English headwords\n"
           "  --hy           look every word up among the Armenian headwords; a word in\n"
           "                 Latin letters is read as Armenian\n"
           "  --say          also speak each headword found (else the word as given) with\n"
           "                 espeak-ng, through the sound server\n"
           "  -, --stdin     read the words from standard input, one a line\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit\n"
           "\n"
           "Output, one block per word, blocks separated by a blank line:\n"
           "  WORD: form of HEADWORD     (a note, only for an inflected form)\n"
           "  WORD: in Armenian letters: HEADWORD[; also: OTHER, ...]\n"
           "                             (a note, only for a word read as Armenian)\n"
           "  WORD: no such headword; first headword beginning with it:\n"
           "                             (a note, only for a prefix match)\n"
           "  HEADWORD\n"
           "    MEANING                  (one alternative a line, two blanks before it)\n"
           "A word that matches nothing gives the one line \"WORD: not found\", followed by\n"
           "\"; did you mean: NEAR, NEAR, NEAR\" when headwords are one or two edits away.\n"
           "\n"
           "Exit status: 0 every word found, 1 a word not found, 2 wrong usage or input that\n"
           "is not UTF-8, 3 the word tables could not be loaded, 4 the answers could not be\n"
           "written to standard output, 5 (--say) a word could not be spoken: espeak-ng or\n"
           "its voices are not installed, or no sound server answers.\n";
}

// Builds "quorvane-lookup MAJOR.MINOR" with a trailing newline from the version constants.
std::string versionText() {
    return "quorvane-lookup " + std::to_string(kVersionMajor) + "." +
           std::to_string(kVersionMinor) + "\n";
}

} // namespace quorvane::cli
