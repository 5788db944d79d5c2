#include "CliRun.h"

#include "CliText.h"
#include "core/armenian/ArmScii.h"
#include "core/data/LoadDataFile.h"
#include "core/data/WordTables.h"
#include "core/lookup/StartRows.h"

#include <cerrno>
#include <unistd.h>

namespace quorvane::cli {
namespace {

constexpr std::size_t kOutChunk = 64 * 1024;

// False when the reader has gone (a closed pipe): nobody reads the rest.
bool writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        s.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool flush(int fd, std::string& buf) {
    const bool ok = writeAll(fd, buf);
    buf.clear();
    return ok;
}

void error(int fd, const std::string& message) {
    writeAll(fd, "quorvane-lookup: " + message + "\n");
}

// The blank line between blocks.
void separate(std::string& out, bool& first) {
    if (!first)
        out.push_back('\n');
    first = false;
}

} // namespace

struct LazyDictionary::Side {
    Side(Direction dir, const StartRowTable& rows) : finder(dir, heads, means, rows) {}
    WordStore heads, means;
    WordFinder finder;
};

LazyDictionary::LazyDictionary(Loader loader, const StartRowTable& startRows)
    : m_loader(std::move(loader)), m_startRows(startRows) {}

LazyDictionary::~LazyDictionary() = default;

WordFinder& LazyDictionary::finder(Direction dir) {
    auto& side = m_sides[dir == Direction::EnglishToArmenian ? 0 : 1];
    if (!side) {
        auto made = std::make_unique<Side>(dir, m_startRows);
        m_loader(dir, made->heads, made->means);
        side = std::move(made);
    }
    return side->finder;
}

LazyDictionary::Loader shippedTables() {
    return [](Direction dir, WordStore& heads, WordStore& means) {
        const bool english = dir == Direction::EnglishToArmenian;
        viewTable(english ? kEnglishHeadwords : kArmenianHeadwords, heads);
        viewTable(english ? kArmenianMeanings : kEnglishMeanings, means);
    };
}

bool lookUpWord(std::string& out, std::string_view word, std::optional<Direction> forced,
                LazyDictionary& dict) {
    const Direction dir = forced ? *forced : directionOf(word);
    const WordAnswer answer = dict.finder(dir).find(utf8ToArm(word));
    appendAnswer(out, word, answer);
    return answer.match != WordMatch::None;
}

int runCli(const CliOptions& options, LazyDictionary& dict, int in, int out, int err) {
    switch (options.mode) {
    case CliOptions::Mode::Help: writeAll(out, usageText()); return kFound;
    case CliOptions::Mode::Version: writeAll(out, versionText()); return kFound;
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
            for (const std::string& w : options.words) {
                separate(buf, first);
                if (!lookUpWord(buf, w, options.direction, dict))
                    status = kNotFound;
            }
            flush(out, buf);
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
                flush(out, buf); // keep the error next to the answers around it
                error(err, "line " + std::to_string(lineNo) + " is not valid UTF-8");
                badInput = true;
                return;
            }
            separate(buf, first);
            if (!lookUpWord(buf, w, options.direction, dict))
                status = kNotFound;
            if (buf.size() >= kOutChunk)
                flush(out, buf);
        };
        char chunk[64 * 1024];
        for (;;) {
            if (!flush(out, buf))
                return status; // the reader stopped early (head): the rest is not wanted
            const ssize_t n = ::read(in, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            std::string_view data(chunk, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = data.find('\n')) != std::string_view::npos;) {
                if (pending.empty()) {
                    line(data.substr(0, nl));
                } else {
                    pending.append(data.substr(0, nl));
                    line(pending);
                    pending.clear();
                }
                data.remove_prefix(nl + 1);
            }
            pending.append(data);
        }
        if (!pending.empty())
            line(pending); // a last line without its line break
        flush(out, buf);
        return badInput ? kUsage : status;
    } catch (const TableError& e) {
        flush(out, buf);
        error(err, "Error Code: " + std::to_string(e.number) + "   " + e.what());
        return kNoTables;
    }
}

} // namespace quorvane::cli
