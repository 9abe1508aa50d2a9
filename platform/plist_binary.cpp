// Binary property lists: checked here, then decoded with libplist.
//
// Why binary lists are checked before libplist sees them: the libplist 2.2 that Debian 12
// ships decodes a shared object once per reference (so a small file can expand
// exponentially), recurses once per nesting level in its parser, its free and its XML
// writer, truncates strings at NUL, keeps dates in 32-bit seconds without a range check,
// and asserts (aborting the process) on a dictionary key whose UTF-16 it cannot convert.
// The check below decodes the layout itself, walks the object graph without recursion and
// refuses anything malformed, overlapping, cyclic, deeper than kMaxPlistDepth or expanding
// beyond kMaxExpandedCost, so libplist only ever sees small, shallow, well-formed trees.
#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/plist.h"
#include "platform/plist_parts.h"

namespace vendrel::platform::plist {
namespace {

// Seconds between the Unix epoch and the reference date binary lists count from
// (2001-01-01T00:00:00Z).
constexpr int64_t kReferenceDateOffset = 978307200;

// Upper bound on the work libplist does for one binary list: every occurrence of an object
// in the expanded tree costs kNodeCost plus its payload bytes. Legitimate lists expand very
// little; a list built from shared references to blow up in libplist's hands is refused.
constexpr uint64_t kNodeCost = 32;
constexpr uint64_t kMaxExpandedCost = 4 * kMaxPlistBytes;

// ---------------------------------------------------------------------------------------
// Binary lists: structural check.

uint64_t readBigEndian(const unsigned char* p, unsigned size) {
    uint64_t v = 0;
    for (unsigned i = 0; i < size; ++i)
        v = (v << 8) | p[i];
    return v;
}

struct BinaryObject {
    uint64_t firstRef = 0;  // index into BinaryCheck::refs
    uint64_t refCount = 0;  // dictionaries: keys then values
    uint64_t payload = 0;   // bytes of scalar content
    bool isString = false;
};

class BinaryCheck {
  public:
    explicit BinaryCheck(std::string_view bytes)
        : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {}

    struct ClampedDate {
        uint64_t offset;  // of the 8-byte float
        bool negative;
    };
    static constexpr double kMaxDateSeconds = 2147483647.0;

    const std::vector<ClampedDate>& datesToClamp() const { return datesToClamp_; }

    bool acceptable() {
        if (!readTrailer() || !readObjects())
            return false;
        return walk();
    }

  private:
    bool readTrailer() {
        if (size_ < 8 + 1 + 32)
            return false;
        const unsigned char* t = data_ + size_ - 32;
        offsetSize_ = t[6];
        refSize_ = t[7];
        count_ = readBigEndian(t + 8, 8);
        top_ = readBigEndian(t + 16, 8);
        tableOffset_ = readBigEndian(t + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8)
            return false;
        const uint64_t tableEnd = size_ - 32;
        if (count_ == 0 || count_ > kMaxExpandedCost / kNodeCost || top_ >= count_)
            return false;
        if (tableOffset_ < 9 || tableOffset_ > tableEnd)
            return false;
        return count_ <= (tableEnd - tableOffset_) / offsetSize_;
    }

    // Reads a length that follows a marker whose low nibble is 0xF: an integer object.
    bool readLength(uint64_t& pos, uint64_t& length) const {
        if (pos >= tableOffset_)
            return false;
        const unsigned char marker = data_[pos++];
        if ((marker & 0xF0) != 0x10 || (marker & 0x0F) > 3)
            return false;
        const unsigned size = 1u << (marker & 0x0F);
        if (size > tableOffset_ - pos)
            return false;
        length = readBigEndian(data_ + pos, size);
        pos += size;
        return true;
    }

    // No NUL and no unpaired surrogate: libplist's conversion to UTF-8 yields no string for
    // the latter, and its dictionary walk then asserts on the key it could not convert.
    static bool validUtf16(const unsigned char* p, uint64_t units) {
        for (uint64_t i = 0; i < units; ++i) {
            const unsigned unit = (unsigned{p[2 * i]} << 8) | p[2 * i + 1];
            if (unit == 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
                return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (++i == units)
                    return false;
                const unsigned low = (unsigned{p[2 * i]} << 8) | p[2 * i + 1];
                if (low < 0xDC00 || low > 0xDFFF)
                    return false;
            }
        }
        return true;
    }

    bool fits(uint64_t pos, uint64_t length) const {
        return pos <= tableOffset_ && length <= tableOffset_ - pos;
    }

    bool readObjects() {
        objects_.resize(count_);
        std::vector<std::pair<uint64_t, uint64_t>> extents;  // [start, end) of each object
        extents.reserve(count_);
        const unsigned char* table = data_ + tableOffset_;
        for (uint64_t i = 0; i < count_; ++i) {
            const uint64_t offset = readBigEndian(table + i * offsetSize_, offsetSize_);
            if (offset < 8 || offset >= tableOffset_)
                return false;
            const auto end = readObject(offset, objects_[i]);
            if (!end)
                return false;
            extents.push_back({offset, *end});
        }
        // Writers lay objects out one after another. Overlapping objects (one object's bytes
        // read again as part of another) are refused: they serve only to confuse readers,
        // and the date clamping below must not change bytes another object is made of.
        std::sort(extents.begin(), extents.end());
        for (size_t i = 1; i < extents.size(); ++i)
            if (extents[i].first < extents[i - 1].second)
                return false;
        // Dictionary keys must be strings; libplist does not check this everywhere.
        for (const BinaryObject& o : objects_) {
            if (!isDictionary(o))
                continue;
            const uint64_t keys = (o.refCount & ~kDictionaryFlag) / 2;
            for (uint64_t k = 0; k < keys; ++k)
                if (!objects_[refs_[o.firstRef + k]].isString)
                    return false;
        }
        return true;
    }

    static bool isDictionary(const BinaryObject& o) { return o.refCount & kDictionaryFlag; }

    // Decodes the object at `pos`; the offset just past it, or nullopt when malformed.
    std::optional<uint64_t> readObject(uint64_t pos, BinaryObject& object) {
        const unsigned char marker = data_[pos++];
        const unsigned kind = marker >> 4;
        const unsigned low = marker & 0x0F;
        switch (kind) {
            case 0x0:  // false, true; null and fill are not property-list values
                if (marker != 0x08 && marker != 0x09)
                    return std::nullopt;
                return pos;
            case 0x1: {  // integer of 1, 2, 4, 8 or 16 bytes
                if (low > 4)
                    return std::nullopt;
                const unsigned size = 1u << low;
                if (!fits(pos, size))
                    return std::nullopt;
                if (size == 16) {
                    // Only values that fit a signed 64-bit integer are representable.
                    if (readBigEndian(data_ + pos, 8) != 0)
                        return std::nullopt;
                    if (readBigEndian(data_ + pos + 8, 8) > uint64_t(INT64_MAX))
                        return std::nullopt;
                }
                object.payload = size;
                return pos + size;
            }
            case 0x2: {  // real of 4 or 8 bytes
                if (low != 2 && low != 3)
                    return std::nullopt;
                object.payload = 1u << low;
                if (!fits(pos, object.payload))
                    return std::nullopt;
                return pos + object.payload;
            }
            case 0x3: {  // date: 8-byte float, seconds since the reference date
                if (low != 3 || !fits(pos, 8))
                    return std::nullopt;
                const uint64_t bits = readBigEndian(data_ + pos, 8);
                double seconds = 0;
                std::memcpy(&seconds, &bits, sizeof seconds);
                if (std::isnan(seconds))
                    return std::nullopt;
                // libplist keeps whole seconds in an int32 and converts without a range
                // check; such dates are clamped before it sees them.
                if (std::fabs(seconds) > kMaxDateSeconds)
                    datesToClamp_.push_back({pos, seconds < 0});
                object.payload = 8;
                return pos + 8;
            }
            case 0x4:    // data
            case 0x5:    // ASCII string
            case 0x6: {  // UTF-16 string
                uint64_t length = low;
                if (low == 0x0F && !readLength(pos, length))
                    return std::nullopt;
                if (kind == 0x6) {
                    if (length > (uint64_t(-1) / 2))
                        return std::nullopt;
                    length *= 2;
                }
                if (!fits(pos, length))
                    return std::nullopt;
                object.payload = length;
                if (kind == 0x4)
                    return pos + length;
                object.isString = true;
                // libplist hands strings out as C strings: an embedded NUL would silently
                // cut the value short.
                const bool valid = kind == 0x5 ? std::memchr(data_ + pos, 0, length) == nullptr
                                               : validUtf16(data_ + pos, length / 2);
                if (!valid)
                    return std::nullopt;
                return pos + length;
            }
            case 0xA:    // array
            case 0xD: {  // dictionary
                uint64_t length = low;
                if (low == 0x0F && !readLength(pos, length))
                    return std::nullopt;
                const uint64_t refs = kind == 0xD ? length * 2 : length;
                if (length > size_ || !fits(pos, 0) || refs > (tableOffset_ - pos) / refSize_)
                    return std::nullopt;
                if (refs > size_ - refs_.size())  // cannot happen without overlaps
                    return std::nullopt;
                object.firstRef = refs_.size();
                object.refCount = refs | (kind == 0xD ? kDictionaryFlag : 0);
                for (uint64_t i = 0; i < refs; ++i) {
                    const uint64_t ref = readBigEndian(data_ + pos + i * refSize_, refSize_);
                    if (ref >= count_)
                        return std::nullopt;
                    refs_.push_back(static_cast<uint32_t>(ref));
                }
                return pos + refs * refSize_;
            }
            default:  // UIDs (keyed archives), sets and unknown markers
                return std::nullopt;
        }
    }

    // Depth-first over the object graph from the top object, without recursion. A reference
    // back to an object on the current path is a cycle. Depth (longest path below an object)
    // and expanded cost are memoised per object: a shared object is walked once but costed
    // once per reference, as libplist will decode it once per reference.
    bool walk() {
        enum : unsigned char { kUnseen, kOnPath, kDone };
        std::vector<unsigned char> state(count_, kUnseen);
        std::vector<uint64_t> cost(count_, 0);
        std::vector<int> depth(count_, 0);
        struct Frame {
            uint64_t object;
            uint64_t next;
        };
        std::vector<Frame> path;
        path.push_back({top_, 0});
        state[top_] = kOnPath;
        while (!path.empty()) {
            Frame& frame = path.back();
            const BinaryObject& o = objects_[frame.object];
            const uint64_t refs = o.refCount & ~kDictionaryFlag;
            if (frame.next < refs) {
                const uint64_t child = refs_[o.firstRef + frame.next++];
                if (state[child] == kOnPath)
                    return false;
                if (state[child] == kUnseen) {
                    if (path.size() >= static_cast<size_t>(kMaxPlistDepth))
                        return false;
                    state[child] = kOnPath;
                    path.push_back({child, 0});
                }
                continue;
            }
            uint64_t total = kNodeCost + o.payload;
            int deepest = 0;
            for (uint64_t i = 0; i < refs && total <= kMaxExpandedCost; ++i) {
                total += cost[refs_[o.firstRef + i]];
                deepest = std::max(deepest, depth[refs_[o.firstRef + i]]);
            }
            if (total > kMaxExpandedCost || deepest + 1 > kMaxPlistDepth)
                return false;
            cost[frame.object] = total;
            depth[frame.object] = deepest + 1;
            state[frame.object] = kDone;
            path.pop_back();
        }
        return true;
    }

    static constexpr uint64_t kDictionaryFlag = uint64_t(1) << 63;

    const unsigned char* data_;
    uint64_t size_;
    unsigned offsetSize_ = 0, refSize_ = 0;
    uint64_t count_ = 0, top_ = 0, tableOffset_ = 0;
    std::vector<BinaryObject> objects_;
    std::vector<ClampedDate> datesToClamp_;
    std::vector<uint32_t> refs_;  // object indices; the object count is far below 2^32
};

// ---------------------------------------------------------------------------------------
// Binary lists: conversion of libplist's tree. The check above bounds the depth.

struct PlistFree {
    void operator()(plist_t p) const { plist_free(p); }
};

std::optional<Value> fromLibplist(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return Value(b != 0);
        }
        case PLIST_UINT: {
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            return Value(static_cast<int64_t>(u));
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            return Value(d);
        }
        case PLIST_STRING: {
            char* s = nullptr;
            plist_get_string_val(node, &s);
            if (!s)
                return std::nullopt;
            Value v{std::string(s)};
            std::free(s);
            return v;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            Data data{bytes ? std::string(bytes, length) : std::string()};
            std::free(bytes);
            return Value(std::move(data));
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            const auto since =
                std::chrono::seconds(kReferenceDateOffset + sec) + std::chrono::microseconds(usec);
            return Value(Date{std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(since))});
        }
        case PLIST_ARRAY: {
            Array array;
            const uint32_t n = plist_array_get_size(node);
            array.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                auto item = fromLibplist(plist_array_get_item(node, i));
                if (!item)
                    return std::nullopt;
                array.push_back(std::move(*item));
            }
            return Value(std::move(array));
        }
        case PLIST_DICT: {
            Dictionary dictionary;
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            bool ok = it != nullptr;
            while (ok) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, it, &key, &item);
                if (!key || !item) {
                    std::free(key);
                    break;
                }
                std::string k(key);
                std::free(key);
                auto v = fromLibplist(item);
                if (!v)
                    ok = false;
                else
                    dictionary.insert_or_assign(std::move(k), std::move(*v));
            }
            std::free(it);
            if (!ok)
                return std::nullopt;
            return Value(std::move(dictionary));
        }
        default:
            return std::nullopt;
    }
}

using PlistTree = std::unique_ptr<void, PlistFree>;

// libplist's tree of a binary list that passed the check, with out-of-range dates clamped;
// null when the check or libplist refuses it.
PlistTree binaryTree(std::string_view bytes) {
    BinaryCheck check(bytes);
    if (!check.acceptable())
        return nullptr;
    std::string clamped;
    if (!check.datesToClamp().empty()) {
        clamped = bytes;
        for (const auto& date : check.datesToClamp()) {
            const double limit =
                date.negative ? -BinaryCheck::kMaxDateSeconds : BinaryCheck::kMaxDateSeconds;
            uint64_t bits = 0;
            std::memcpy(&bits, &limit, sizeof bits);
            for (int i = 7; i >= 0; --i, bits >>= 8)
                clamped[date.offset + static_cast<size_t>(i)] = static_cast<char>(bits & 0xFF);
        }
        bytes = clamped;
    }
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    return PlistTree(root);
}

}  // namespace

std::optional<Value> parseBinary(std::string_view bytes) {
    const PlistTree root = binaryTree(bytes);
    if (!root)
        return std::nullopt;
    return fromLibplist(root.get());
}

// The key reader on a binary list. The check has already refused everything fromLibplist
// would refuse (UIDs, strings libplist cannot convert), so only the wanted keys are
// converted. The keys are walked in order, not looked up, so that a key given twice takes
// its last value as in the dictionary reader.
std::optional<KeyStrings> binaryStringsForKeys(std::string_view bytes,
                                               std::span<const std::string_view> keys) {
    const PlistTree root = binaryTree(bytes);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT)
        return std::nullopt;
    KeyStrings values(keys.size());
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root.get(), &it);
    if (!it)
        return std::nullopt;
    bool ok = true;
    for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(root.get(), it, &key, &item);
        if (!key || !item) {
            std::free(key);
            break;
        }
        const auto wanted = std::find(keys.begin(), keys.end(), std::string_view(key));
        std::free(key);
        // Only the wanted values are converted: the check has refused every string
        // libplist could not convert.
        if (wanted == keys.end())
            continue;
        std::optional<std::string> value;
        if (plist_get_node_type(item) == PLIST_STRING) {
            char* text = nullptr;
            plist_get_string_val(item, &text);
            if (!text) {
                ok = false;  // as fromLibplist refuses the whole list
                break;
            }
            value.emplace(text);
            std::free(text);
        }
        values[static_cast<size_t>(wanted - keys.begin())] = std::move(value);
    }
    std::free(it);
    if (!ok)
        return std::nullopt;
    return values;
}

}  // namespace vendrel::platform::plist
