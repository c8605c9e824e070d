/*
 * Converts save records to name=value text and back, and checks the save files in a directory.
 * saveTool picks the command. dump decodes a file and prints its root's members. write turns lines
 * into typed values, encodes them, decodes the bytes again as a test, and only then locks the
 * directory and replaces the file. check runs the same decode over the save files on the list,
 * then names the copies set aside. Formatting and parsing are two halves of one text form, so a
 * change to formatFloat or escape needs its match in parseFloat or unescape.
 */
#include "persistence/save_tool.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/disk_files.h"
#include "engine/services.h"
#include "persistence/nrbf_reader.h"
#include "persistence/save_records.h"
#include "persistence/save_store.h"

namespace persistence {
namespace {

// to_chars without a precision gives the fewest digits that read back to the same F. A float must
// stay a float here: 0.1f prints as 0.1, but widened to double first it would print as
// 0.10000000149011612.
template <class F> std::string formatFloat(F v) {
    // NaN and the infinities are named by hand because to_chars spells them "nan" and "inf", which
    // parseFloat turns down. The sign and payload of a NaN are not kept in the text.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so the result's error code needs no test.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The NaN .NET writes for float.NaN and double.NaN: the sign bit set, the top fraction bit set.
template <class F> F dotnetNaN() {
    // The bits are copied in whole because numeric_limits' quiet_NaN commonly has the sign bit
    // clear, which would give the record other bytes.
    F v{};
    if constexpr (sizeof(F) == 4) {
        uint32_t bits = 0xFFC00000u;
        std::memcpy(&v, &bits, sizeof v);
    } else {
        uint64_t bits = 0xFFF8000000000000ull;
        std::memcpy(&v, &bits, sizeof v);
    }
    return v;
}

// Takes the whole text or nothing: "1.5x", "+1", " 1" and a number outside F's range all give
// nullopt. Parsing straight into F also rounds just once, where going through double could round a
// float twice.
template <class F> std::optional<F> parseFloat(std::string_view s) {
    if (s == "NaN") return dotnetNaN<F>();
    if (s == "Infinity") return std::numeric_limits<F>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
    F v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "nan" and "inf"; only the spellings above stand for those.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || s.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Makes text fit on one line and harmless to a terminal: an escape byte becomes \x1b. Bytes from
// 0x80 up pass unchanged, so UTF-8 stays readable.
std::string escape(std::string_view s) {
    // 0x3c is '<'. parseFieldValue compares with <null> before it unescapes, so this spelling
    // misses that test and comes back as ordinary text.
    if (s == "<null>") return "\\x3cnull>"; // the text itself, not a null string
    std::string out;
    static const char hex[] = "0123456789abcdef";
    // Unsigned matters: where char is signed, a UTF-8 byte would be negative, count as below 0x20
    // and index hex out of range.
    for (unsigned char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else
            out += static_cast<char>(c);
    }
    return out;
}

// Undoes escape, and also accepts \xHH for bytes that escape would leave plain. A lone backslash
// at the end, an unknown letter or bad hex digits refuse the whole text.
std::optional<std::string> unescape(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            unsigned v = 0;
            // i stands on the 'x', so the digits are at i + 1 and i + 2. For \x4 the size is 3 and
            // i is 1, and 1 + 2 >= 3 refuses it.
            if (i + 2 >= s.size()) return std::nullopt;
            auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
            // from_chars stops at the first character that is no hex digit, so \x4g leaves r.ptr
            // one short and is refused.
            if (r.ec != std::errc() || r.ptr != s.data() + i + 3) return std::nullopt;
            out += static_cast<char>(v);
            // Skips the two digits only; the loop's own ++i then moves on to the next character.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The text of any decoded value, for dump; nested objects and arrays are named, not walked.
std::string formatValue(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "<null>"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(double d) const { return formatFloat(d); }
        std::string operator()(const std::string& s) const { return escape(s); }
        std::string operator()(const OtherPrimitive& p) const {
            std::string kind(primitiveName(p.type));
            // The kind in front keeps such a value apart from the plain int32 and float forms. The
            // raw bits are printed only when there is no text.
            if (!p.text.empty()) return kind + "(" + escape(p.text) + ")";
            return kind + "(" + std::to_string(p.bits) + ")";
        }
        std::string operator()(const ObjectPtr& o) const { return "<object " + o->className() + ">"; }
        std::string operator()(const ArrayPtr& a) const {
            return "<array of " + std::to_string(a->elements.size()) + ">";
        }
    };
    return std::visit(Visitor{}, v);
}

// Returns 2 for a missing file and 1 for one that is there but can't be read or decoded.
int dump(const std::string& file, std::ostream& out, std::ostream& err) {
    // Only regular files no larger than a save can be are read (a directory, /dev/zero or a huge
    // file is named, not read).
    engine::FileRead f = engine::readFileLimited(file, kMaxSaveFileBytes);
    if (f.status == engine::FileRead::Status::Missing) {
        err << "save dump: cannot read " << escape(file) << ": no such file\n";
        return 2;
    }
    if (!f.ok()) {
        err << "save dump: " << escape(file) << " is not a save file: " << f.reason << "\n";
        return 1;
    }
    ReadResult r = readStream(f.bytes);
    if (!r.ok()) {
        err << "save dump: " << escape(file) << " is unreadable: " << escape(r.error().describe()) << "\n";
        return 1;
    }
    const Object* root = r.rootObject();
    // Without a root object there are no members to list, so the root value is printed alone and
    // the dump still counts as a success.
    if (!root) {
        out << "root=" << formatValue(r.root()) << "\n";
        return 0;
    }
    out << "class=" << escape(root->className()) << "\n";
    for (size_t i = 0; i < root->size(); ++i)
        out << escape(root->memberName(i)) << "=" << formatValue(root->value(i)) << "\n";
    return 0;
}

// Holds the data directory's lock for a write, as a game does (the directory itself, and the lock
// file where one was left): a game playing on the directory would overwrite (or be torn by) the
// hand-written file. No lock file is made.
class DirectoryLock {
  public:
    explicit DirectoryLock(const std::filesystem::path& dir) {
        dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // LOCK_NB makes flock return at once instead of waiting for the game to quit. Only
        // EWOULDBLOCK, meaning another holder, sets busy_; any other failure to lock leaves it
        // false.
        if (dirFd_ >= 0 && ::flock(dirFd_, LOCK_EX | LOCK_NB) != 0) busy_ = errno == EWOULDBLOCK;
        if (busy_ || dirFd_ < 0) return;
        // No O_CREAT, so an absent lock file just leaves fileFd_ at -1. O_NOFOLLOW refuses a
        // symbolic link under that name, and O_NONBLOCK keeps the open from hanging on a FIFO.
        fileFd_ = ::openat(dirFd_, engine::DiskFiles::kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fileFd_ >= 0 && ::flock(fileFd_, LOCK_EX | LOCK_NB) != 0) busy_ = errno == EWOULDBLOCK;
    }
    // Closing the descriptors releases the locks, so they last exactly as long as this object.
    ~DirectoryLock() {
        if (fileFd_ >= 0) ::close(fileFd_);
        if (dirFd_ >= 0) ::close(dirFd_);
    }
    // A copy would close the same descriptors a second time and drop the locks early.
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    bool busy() const { return busy_; }

  private:
    int dirFd_ = -1, fileFd_ = -1;
    bool busy_ = false;
};

// Standard input, up to the size of the largest save file: nothing a record needs comes near it, and
// /dev/zero or a runaway pipe is never read to the end.
std::optional<std::string> readInput(std::istream& in) {
    // One byte more than the limit is asked for, so that input of exactly kMaxSaveFileBytes is
    // accepted and anything longer shows itself.
    std::string text(kMaxSaveFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Shorter input sets the stream's fail bit, which is normal here; gcount tells how much really
    // arrived.
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxSaveFileBytes) return std::nullopt;
    return text;
}

// Every check of the input and the record comes before the lock and the write, so a refused record
// leaves an existing file as it was. Returns 1 when a game holds the directory and 2 for the other
// failures.
int write(const std::string& className, const std::string& file, std::istream& in, std::ostream& err) {
    const SaveFileInfo* info = findSaveFileByClass(className);
    if (!info) {
        err << "save write: " << escape(className) << " is not a save record class\n";
        return 2;
    }
    const auto& members = info->layout.members();
    // values runs parallel to members, each slot starting with the alternative for its member's
    // type. A member with no line is therefore encoded as false, 0 or a null string.
    std::vector<FieldValue> values;
    for (const auto& m : members) {
        switch (m.type) {
        case FieldType::Bool:
            values.emplace_back(false);
            break;
        case FieldType::Int32:
            values.emplace_back(int32_t{0});
            break;
        case FieldType::Single:
            values.emplace_back(0.0f);
            break;
        case FieldType::Double:
            values.emplace_back(0.0);
            break;
        case FieldType::String:
            // An empty optional is the null string, which is not the same as a string of length
            // zero.
            values.emplace_back(std::optional<std::string>{});
            break;
        }
    }
    std::vector<bool> given(members.size(), false);
    std::optional<std::string> input = readInput(in);
    if (!input) {
        err << "save write: standard input holds more than " << kMaxSaveFileBytes
            << " bytes, more than any save record takes; nothing is written\n";
        return 2;
    }
    std::istringstream lines(*input);
    std::string line;
    for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
        // getline removes only the \n. From a file with CRLF line ends, the \r would otherwise
        // become part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // '#' starts a comment only as the first character, and a line of spaces is not empty: it
        // fails below for want of an '='.
        if (line.empty() || line[0] == '#') continue;
        // The line is shown escaped: what a file or a pipe holds never steers the terminal.
        auto where = [&] { return "save write: line " + std::to_string(lineNo) + " (" + escape(line) + "): "; };
        // The first '=' splits the line, so a value may hold more of them: a=b=c sets a to "b=c".
        // Nothing is trimmed, so "a = 1" looks for a member named "a" with a space after it.
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            err << where() << "expected name=value\n";
            return 2;
        }
        std::string name = line.substr(0, eq);
        size_t i = 0;
        while (i < members.size() && members[i].name != name)
            ++i;
        if (i == members.size()) {
            err << where() << escape(className) << " has no member " << escape(name) << "\n";
            return 2;
        }
        // A repeated name is refused, so that neither line silently wins over the other.
        if (given[i]) {
            err << where() << escape(name) << " is given twice\n";
            return 2;
        }
        auto v = parseFieldValue(members[i].type, std::string_view(line).substr(eq + 1));
        if (!v) {
            err << where() << "bad " << fieldTypeName(members[i].type) << " value for " << escape(name) << "\n";
            return 2;
        }
        // parseFieldValue returns the alternative for the member's type, so the slot keeps the
        // type it was set up with.
        values[i] = std::move(*v);
        given[i] = true;
    }
    auto bytes = info->encode(values);
    // What the game would set aside is never written: the record is read back as the game reads it.
    if (bytes.size() > kMaxSaveFileBytes) {
        err << "save write: the record takes " << bytes.size() << " bytes, over the " << kMaxSaveFileBytes
            << " a save file may hold; the game would set it aside, so nothing is written\n";
        return 2;
    }
    {
        std::vector<FieldValue> back;
        DecodeOutcome o = info->decode(bytes, back);
        if (!o.ok()) {
            err << "save write: the game could not read this record (" << escape(o.error.describe())
                << ") and would set it aside, so nothing is written\n";
            return 2;
        }
    }
    std::filesystem::path path(file);
    // A bare file name has an empty parent path, which stands for the current directory.
    std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "save write: there is no directory " << escape(dir.string()) << " (none is created)\n";
        return 2;
    }
    // Held until write returns, so the lock covers the whole of writeAtomic.
    DirectoryLock lock(dir);
    if (lock.busy()) {
        err << "save write: a game is playing with " << escape(dir.string()) << "; quit it first\n";
        return 1;
    }
    engine::DiskFiles disk(dir, false);
    engine::Files& files = disk;
    engine::WriteResult r = files.writeAtomic(path, bytes, true);
    if (!r.ok) {
        err << "save write: " << escape(r.error) << "\n";
        return 2;
    }
    return 0;
}

// "SaveVX.dat.unreadable" and "SaveVX.dat.unreadable.12" are copies of "SaveVX.dat" set aside; the
// number orders them (0 for the first, which has none).
std::optional<uint64_t> asideNumber(std::string_view name, std::string_view of) {
    // For "SaveVX.dat", the name "SaveVX.dat.unreadable" gives 0 and "SaveVX.dat.unreadable.12"
    // gives 12. A name ending in ".unreadable.", ".unreadablex" or ".unreadable.1a" gives nothing,
    // nor does a number too large for uint64_t.
    std::string base = std::string(of) + ".unreadable";
    if (!name.starts_with(base)) return std::nullopt;
    std::string_view rest = name.substr(base.size());
    if (rest.empty()) return 0;
    if (rest[0] != '.' || rest.size() == 1) return std::nullopt;
    uint64_t n = 0;
    auto r = std::from_chars(rest.data() + 1, rest.data() + rest.size(), n);
    if (r.ec != std::errc() || r.ptr != rest.data() + rest.size()) return std::nullopt;
    return n;
}

int check(const std::string& dir, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        err << "save check: " << escape(dir) << (std::filesystem::exists(dir, ec) ? " is not a directory" : " does not exist")
            << "\n";
        return 2;
    }
    // A missing file leaves rc at 0; an unreadable one sets it to 1 and the loop goes on, so one
    // run reports on all the files.
    int rc = 0;
    for (const auto& f : saveFiles()) {
        // The listed names carry their own leading slash, so none is added here; the owners below
        // drop it with substr(1).
        std::string path = dir + std::string(f.fileName);
        engine::FileRead file = engine::readFileLimited(path, kMaxSaveFileBytes);
        if (file.status == engine::FileRead::Status::Missing) {
            out << f.fileName << ": missing\n";
            continue;
        }
        if (!file.ok()) {
            out << f.fileName << ": unreadable: " << file.reason << "\n";
            rc = 1;
            continue;
        }
        std::vector<FieldValue> values;
        DecodeOutcome o = f.decode(file.bytes, values);
        if (o.ok()) {
            out << f.fileName << ": ok (" << f.layout.className() << ")\n";
        } else {
            out << f.fileName << ": unreadable: " << o.error.describe() << "\n";
            rc = 1;
        }
    }
    // Copies the game set aside because it could not read them stay until someone looks at them:
    // every one, of every save file and of the settings, in order.
    std::vector<std::string> owners;
    for (const auto& f : saveFiles()) owners.emplace_back(f.fileName.substr(1));
    owners.emplace_back("settings.txt");
    // Sorted by owner, then by number, then by name. Because the number is compared as a number,
    // copy .2 comes before copy .10.
    std::vector<std::pair<std::pair<size_t, uint64_t>, std::string>> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        std::string name = e.path().filename().string();
        for (size_t i = 0; i < owners.size(); ++i)
            if (auto n = asideNumber(name, owners[i])) aside.push_back({{i, *n}, name});
    }
    std::sort(aside.begin(), aside.end());
    for (const auto& [order, name] : aside) out << "/" << escape(name) << ": set aside, not read by the game\n";
    return rc;
}

void usage(std::ostream& err) {
    err << "usage: relic-road save dump FILE\n"
           "       relic-road save write CLASS FILE   (name=value lines on standard input)\n"
           "       relic-road save check DIR\n";
}

} // namespace

// Writes the same text as formatValue does for these types, in the form that parseFieldValue
// reads.
std::string formatFieldValue(const FieldValue& v) {
    switch (fieldTypeOf(v)) {
    case FieldType::Bool:
        return std::get<bool>(v) ? "true" : "false";
    case FieldType::Int32:
        return std::to_string(std::get<int32_t>(v));
    case FieldType::Single:
        return formatFloat(std::get<float>(v));
    case FieldType::Double:
        return formatFloat(std::get<double>(v));
    case FieldType::String: {
        const auto& s = std::get<std::optional<std::string>>(v);
        return s ? escape(*s) : "<null>";
    }
    }
    return {};
}

// Strict on purpose of round trips: only the exact words true and false are booleans, and an int32
// may have no plus sign, spaces or trailing characters. 2147483648 is out of range and gives
// nullopt.
std::optional<FieldValue> parseFieldValue(FieldType type, std::string_view text) {
    switch (type) {
    case FieldType::Bool:
        if (text == "true") return FieldValue(true);
        if (text == "false") return FieldValue(false);
        return std::nullopt;
    case FieldType::Int32: {
        int32_t v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
        return FieldValue(v);
    }
    case FieldType::Single:
        if (auto f = parseFloat<float>(text)) return FieldValue(*f);
        return std::nullopt;
    case FieldType::Double:
        if (auto d = parseFloat<double>(text)) return FieldValue(*d);
        return std::nullopt;
    case FieldType::String:
        // Must come before unescape, which would accept <null> as six ordinary characters.
        if (text == "<null>") return FieldValue(std::optional<std::string>{});
        if (auto s = unescape(text)) return FieldValue(std::optional<std::string>(std::move(*s)));
        return std::nullopt;
    }
    return std::nullopt;
}

// A leading "save" is dropped when present, so the commands work with or without it. The number of
// words must match exactly; anything else, no words included, prints the usage and returns 2.
int saveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    size_t a = !args.empty() && args[0] == "save" ? 1 : 0;
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(a), args.end());
    if (rest.size() == 2 && rest[0] == "dump") return dump(rest[1], out, err);
    if (rest.size() == 3 && rest[0] == "write") return write(rest[1], rest[2], in, err);
    if (rest.size() == 2 && rest[0] == "check") return check(rest[1], out, err);
    usage(err);
    return 2;
}

} // namespace persistence
