#include "CliRun.h"

#include "CliText.h"
#include "core/armenian/ArmScii.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordRanks.h"
#include "core/data/WordTables.h"
#include "core/lookup/StartRows.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace quorvane::cli {
namespace {

constexpr std::size_t kOutChunk = 64 * 1024;

// 0 when all of `s` was written, else the error of the write that failed.
int writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

void error(int fd, const std::string& message) {
    writeAll(fd, "quorvane-lookup: " + message + "\n");
}

// Standard output: after the first failed write nothing more is written, and
// the run ends with what the failure calls for.
class Output {
public:
    explicit Output(int fd) : m_fd(fd) {}
    bool write(std::string_view s) {
        if (m_error == 0)
            m_error = writeAll(m_fd, s);
        return m_error == 0;
    }
    // Writes and empties `buf`; a buffer grown by a huge answer is given back.
    bool flush(std::string& buf) {
        const bool ok = write(buf);
        buf.clear();
        if (buf.capacity() > 4 * kOutChunk) {
            std::string().swap(buf);
            buf.reserve(2 * kOutChunk);
        }
        return ok;
    }
    // A reader that has gone (head) does not want the rest: the run ends quietly.
    // Any other failure is told, and has an exit status of its own.
    int finish(int status, int err) const {
        if (m_error == 0 || m_error == EPIPE)
            return status;
        error(err, std::string("cannot write to standard output: ") + std::strerror(m_error));
        return kOutputFailed;
    }

private:
    int m_fd;
    int m_error = 0;
};

// The blank line between blocks.
void separate(std::string& out, bool& first) {
    if (!first)
        out.push_back('\n');
    first = false;
}

// How many near headwords a missed word is offered.
constexpr std::size_t kNearWords = 3;

} // namespace

struct LazyDictionary::Side {
    Side(Direction dir, const StartRowTable& rows)
        : finder(dir, heads, means, rows), near(dir, heads, shippedWordRanks(tableOf(dir))),
          reader(heads, shippedWordRanks(tableOf(dir))) {}
    static int tableOf(Direction dir) {
        return dir == Direction::EnglishToArmenian ? kEnglishHeadwords : kArmenianHeadwords;
    }
    WordStore heads, means;
    WordFinder finder;
    NearWords near;
    LatinReader reader; // of use on the Armenian side only
};

LazyDictionary::LazyDictionary(Loader loader, const StartRowTable& startRows)
    : m_loader(std::move(loader)), m_startRows(startRows) {}

LazyDictionary::~LazyDictionary() = default;

LazyDictionary::Side& LazyDictionary::side(Direction dir) {
    auto& side = m_sides[dir == Direction::EnglishToArmenian ? 0 : 1];
    if (!side) {
        auto made = std::make_unique<Side>(dir, m_startRows);
        m_loader(dir, made->heads, made->means);
        side = std::move(made);
    }
    return *side;
}

WordFinder& LazyDictionary::finder(Direction dir) { return side(dir).finder; }

NearWords& LazyDictionary::nearWords(Direction dir) { return side(dir).near; }

LatinReader& LazyDictionary::latinReader() { return side(Direction::ArmenianToEnglish).reader; }

WordAnswer LazyDictionary::answer(Direction dir, WordMatch match, int row) {
    const Side& s = side(dir);
    WordAnswer a;
    a.match = match;
    a.row = row;
    a.headword = std::string(s.heads.row(row));
    a.meaning = commasToLineBreaks(s.means.row(row));
    return a;
}

LazyDictionary::Loader shippedTables() {
    return [](Direction dir, WordStore& heads, WordStore& means) {
        const bool english = dir == Direction::EnglishToArmenian;
        viewTable(english ? kEnglishHeadwords : kArmenianHeadwords, heads);
        viewTable(english ? kArmenianMeanings : kEnglishMeanings, means);
    };
}

bool lookUpWord(std::string& out, std::string_view word, std::optional<Direction> forced,
                LazyDictionary& dict, SpokenWord* spoken) {
    const Direction dir = forced ? *forced : directionOf(word);
    constexpr Direction hy = Direction::ArmenianToEnglish;
    // what --say speaks: a headword found, else the word as given
    auto speak = [&](Direction voice, std::string text) {
        if (spoken)
            *spoken = {std::move(text), voice == hy ? "hy" : "en-us"};
    };
    speak(dir, std::string(word));
    // Armenian in Latin letters: forced by --hy, else tried for a Latin word
    // that English knows neither as a headword nor as a form of one.
    auto reading = [&] {
        if (!LatinReader::readable(word))
            return false;
        const std::vector<LatinReading> found = dict.latinReader().find(word, kNearWords);
        if (found.empty())
            return false;
        std::vector<std::string> others;
        for (std::size_t i = 1; i < found.size(); ++i)
            others.push_back(dict.answer(hy, WordMatch::Exact, found[i].row).headword);
        const WordAnswer first = dict.answer(hy, WordMatch::Exact, found[0].row);
        appendReading(out, word, first, others);
        speak(hy, armToUtf8(first.headword));
        return true;
    };
    const bool latin = dir == hy ? forced && directionOf(word) != hy : !forced;
    if (latin && dir == hy) {
        if (reading())
            return true;
        appendNearWords(out, word, {});
        return false;
    }
    const ArmText text = utf8ToArm(word);
    const WordAnswer answer = dict.finder(dir).find(text);
    if (answer.match == WordMatch::Exact || answer.match == WordMatch::Inflected ||
        (answer.match == WordMatch::Prefix && !latin)) {
        appendAnswer(out, word, answer);
        // a prefix match is another word: the word itself is spoken then
        if (answer.match != WordMatch::Prefix)
            speak(dir, armToUtf8(answer.headword));
        return true;
    }
    if (latin && reading())
        return true;
    if (answer.match == WordMatch::Prefix) {
        appendAnswer(out, word, answer);
        return true;
    }
    std::vector<std::string> near;
    if (text.exact)
        for (const NearWord& n : dict.nearWords(dir).find(text.bytes, kNearWords))
            near.push_back(dict.answer(dir, WordMatch::Exact, n.row).headword);
    appendNearWords(out, word, near);
    return false;
}

int runCli(const CliOptions& options, LazyDictionary& dict, int in, int out, int err,
           const Sayer& say) {
    Output output(out);
    switch (options.mode) {
    case CliOptions::Mode::Help: output.write(usageText()); return output.finish(kFound, err);
    case CliOptions::Mode::Version: output.write(versionText()); return output.finish(kFound, err);
    case CliOptions::Mode::Error: error(err, options.error); return kUsage;
    case CliOptions::Mode::Words:
    case CliOptions::Mode::Stdin: break;
    }
    std::string buf;
    buf.reserve(kOutChunk * 2);
    int status = kFound;
    bool first = true;
    try {
        if (options.mode == CliOptions::Mode::Words) {
            std::vector<SpokenWord> spoken(options.say ? options.words.size() : 0);
            for (std::size_t i = 0; i < options.words.size(); ++i) {
                separate(buf, first);
                if (!lookUpWord(buf, options.words[i], options.direction, dict,
                                options.say ? &spoken[i] : nullptr))
                    status = kNotFound;
            }
            output.flush(buf);
            status = output.finish(status, err);
            if (options.say && status != kOutputFailed) {
                // the answers are printed first: speaking takes a while
                const std::string why = say ? say(spoken) : "speech is not built in";
                if (!why.empty()) {
                    error(err, "cannot speak: " + why);
                    return kNotSpoken;
                }
            }
            return status;
        }
        // Standard input: answers go out in chunks, and before every read, so a
        // person typing sees each answer at once while a pipe is not slowed down.
        bool badInput = false;
        std::string pending;
        std::size_t lineNo = 0;
        auto line = [&](std::string_view w) {
            ++lineNo;
            if (!w.empty() && w.back() == '\r')
                w.remove_suffix(1);
            if (w.empty())
                return;
            if (!isValidUtf8(w)) {
                output.flush(buf); // keep the error next to the answers around it
                error(err, "line " + std::to_string(lineNo) + " is not valid UTF-8");
                badInput = true;
                return;
            }
            separate(buf, first);
            if (!lookUpWord(buf, w, options.direction, dict))
                status = kNotFound;
            if (buf.size() >= kOutChunk)
                output.flush(buf);
        };
        char chunk[64 * 1024];
        for (;;) {
            if (!output.flush(buf))
                return output.finish(status, err); // nobody reads the rest
            const ssize_t n = ::read(in, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd ready{in, POLLIN, 0}; // a descriptor left non-blocking by its owner
                ::poll(&ready, 1, -1);
                continue;
            }
            if (n < 0) {
                // what was read is answered; a line cut off by the failure is not
                error(err, std::string("cannot read standard input: ") + std::strerror(errno));
                return output.finish(kUsage, err);
            }
            if (n == 0)
                break;
            std::string_view data(chunk, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = data.find('\n')) != std::string_view::npos;) {
                if (pending.empty()) {
                    line(data.substr(0, nl));
                } else {
                    pending.append(data.substr(0, nl));
                    line(pending);
                    pending.clear();
                    if (pending.capacity() > 4 * kOutChunk)
                        std::string().swap(pending); // a huge line's room is given back
                }
                data.remove_prefix(nl + 1);
            }
            pending.append(data);
        }
        if (!pending.empty())
            line(pending); // a last line without its line break
        output.flush(buf);
        return output.finish(badInput ? kUsage : status, err);
    } catch (const TableError& e) {
        output.flush(buf);
        error(err, "Error Code: " + std::to_string(e.number) + "   " + e.what());
        return kNoTables;
    }
}

int closeOutput(int status, int out, int err) {
    // A failure the writes did not see (a file system that reports it on
    // close); a standard output that was never open has nothing to report.
    if (::close(out) != 0 && errno != EBADF && errno != EINTR && status != kOutputFailed) {
        error(err, std::string("cannot write to standard output: ") + std::strerror(errno));
        return kOutputFailed;
    }
    return status;
}

} // namespace quorvane::cli
