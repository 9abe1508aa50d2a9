// The BOMStore format, read and written. Every offset, length and block index in the file is
// checked against the file before it is used; the reader never recurses, so neither a deep
// tree nor a long parent chain can exhaust the stack.
#include "platform/package_receipts.h"

#include <unordered_map>

namespace vendrel::platform::receipts {
namespace {

constexpr std::string_view kMagic = "BOMStore";
constexpr size_t kHeaderBytes = 512;
constexpr size_t kNodeHeaderBytes = 12;  // flags, count, next, previous
constexpr size_t kTreeBytes = 21;        // "tree", version, root, node size, count, one byte
// An inner node leads to another node; real trees are two levels deep.
constexpr int kMaxTreeLevels = 32;

class Bytes {
  public:
    explicit Bytes(std::string_view data) : data_(data) {}

    size_t size() const { return data_.size(); }
    bool has(uint64_t offset, uint64_t length) const {
        return offset <= data_.size() && length <= data_.size() - offset;
    }
    uint32_t u32(size_t offset) const {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(data_[offset + i]);
        return v;
    }
    uint16_t u16(size_t offset) const {
        return static_cast<uint16_t>((static_cast<unsigned char>(data_[offset]) << 8) |
                                     static_cast<unsigned char>(data_[offset + 1]));
    }
    unsigned char byte(size_t offset) const { return static_cast<unsigned char>(data_[offset]); }
    std::string_view view(size_t offset, size_t length) const {
        return data_.substr(offset, length);
    }

  private:
    std::string_view data_;
};

struct Block {
    size_t offset = 0;
    size_t length = 0;
};

class BomReader {
  public:
    explicit BomReader(std::string_view data) : bytes_(data) {}

    std::optional<std::vector<PayloadEntry>> payload() {
        if (!readTree())
            return std::nullopt;
        return resolve();
    }

    std::optional<std::vector<std::string_view>> names() {
        if (!readTree())
            return std::nullopt;
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_)
            out.push_back(e.name);
        return out;
    }

  private:
    struct Entry {
        uint32_t id;
        uint32_t parent;
        std::string_view name;
        EntryType type;
    };

    bool readTree() {
        if (bytes_.size() > kMaxBomBytes || !bytes_.has(0, 32) || bytes_.view(0, 8) != kMagic ||
            bytes_.u32(8) != 1)
            return false;
        if (!readBlockTable(bytes_.u32(16), bytes_.u32(20)))
            return false;
        const std::optional<uint32_t> paths = namedBlock(bytes_.u32(24), bytes_.u32(28), "Paths");
        return paths && readEntries(*paths);
    }

    bool readBlockTable(uint32_t offset, uint32_t length) {
        if (!bytes_.has(offset, length) || length < 4)
            return false;
        const uint64_t count = bytes_.u32(offset);
        if (count * 8 > length - 4)
            return false;
        tableOffset_ = offset + 4;
        blockCount_ = static_cast<uint32_t>(count);
        return true;
    }

    std::optional<Block> block(uint32_t index) const {
        if (index == 0 || index >= blockCount_)
            return std::nullopt;
        const size_t at = tableOffset_ + size_t{index} * 8;
        const uint32_t offset = bytes_.u32(at), length = bytes_.u32(at + 4);
        if (!bytes_.has(offset, length))
            return std::nullopt;
        return Block{offset, length};
    }

    std::optional<uint32_t> namedBlock(uint32_t offset, uint32_t length,
                                       std::string_view wanted) const {
        if (!bytes_.has(offset, length) || length < 4)
            return std::nullopt;
        const size_t end = size_t{offset} + length;
        const uint32_t count = bytes_.u32(offset);
        size_t at = size_t{offset} + 4;
        for (uint32_t i = 0; i < count; ++i) {
            if (end - at < 5)
                return std::nullopt;
            const uint32_t index = bytes_.u32(at);
            const size_t nameLength = bytes_.byte(at + 4);
            at += 5;
            if (end - at < nameLength)
                return std::nullopt;
            if (bytes_.view(at, nameLength) == wanted)
                return index;
            at += nameLength;
        }
        return std::nullopt;
    }

    bool readEntries(uint32_t treeIndex) {
        const std::optional<Block> tree = block(treeIndex);
        if (!tree || tree->length < kTreeBytes || bytes_.view(tree->offset, 4) != "tree" ||
            bytes_.u32(tree->offset + 4) != 1)
            return false;
        // Down the leftmost edge to the first leaf.
        uint32_t node = bytes_.u32(tree->offset + 8);
        std::optional<Block> leaf;
        for (int level = 0;; ++level) {
            const std::optional<Block> b = block(node);
            if (level == kMaxTreeLevels || !b || b->length < kNodeHeaderBytes)
                return false;
            if (bytes_.u16(b->offset) == 1) {
                leaf = b;
                break;
            }
            if (bytes_.u16(b->offset + 2) == 0 || b->length < kNodeHeaderBytes + 8)
                return false;
            node = bytes_.u32(b->offset + kNodeHeaderBytes);
        }
        // Along the leaves' next links; a leaf seen twice means the chain loops.
        std::vector<bool> seen(blockCount_, false);
        for (;;) {
            if (seen[node])
                return false;
            seen[node] = true;
            const size_t count = bytes_.u16(leaf->offset + 2);
            if (bytes_.u16(leaf->offset) != 1 || (leaf->length - kNodeHeaderBytes) / 8 < count)
                return false;
            if (entries_.size() + count > kMaxBomEntries)
                return false;
            for (size_t i = 0; i < count; ++i) {
                const size_t at = leaf->offset + kNodeHeaderBytes + i * 8;
                if (!readEntry(bytes_.u32(at), bytes_.u32(at + 4)))
                    return false;
            }
            node = bytes_.u32(leaf->offset + 4);
            if (node == 0)
                return true;
            leaf = block(node);
            if (!leaf || leaf->length < kNodeHeaderBytes)
                return false;
        }
    }

    bool readEntry(uint32_t keyIndex, uint32_t valueIndex) {
        const std::optional<Block> key = block(keyIndex);
        const std::optional<Block> value = block(valueIndex);
        if (!key || key->length < 8 || !value || value->length < 5)
            return false;
        const std::optional<Block> metadata = block(bytes_.u32(key->offset + 4));
        if (!metadata || metadata->length < 1)
            return false;
        EntryType type;
        switch (bytes_.byte(metadata->offset)) {
            case 1:
                type = EntryType::File;
                break;
            case 2:
                type = EntryType::Folder;
                break;
            case 3:
                type = EntryType::Link;
                break;
            case 4:
                type = EntryType::Device;
                break;
            default:
                return false;
        }
        const std::string_view rest = bytes_.view(value->offset + 4, value->length - 4);
        const size_t nul = rest.find('\0');
        if (nul == std::string_view::npos)
            return false;
        entries_.push_back(
            {bytes_.u32(key->offset), bytes_.u32(value->offset), rest.substr(0, nul), type});
        return true;
    }

    static bool usableName(std::string_view name) {
        return !name.empty() && name != "." && name != ".." &&
               name.find('/') == std::string_view::npos;
    }

    // Joins each entry's name to its parents'. Parents come first in every bom the installer
    // writes, but nothing here relies on it: an entry whose chain is unresolved walks up to
    // the first resolved ancestor, so each entry is walked once however the file is ordered.
    std::optional<std::vector<PayloadEntry>> resolve() const {
        std::unordered_map<uint32_t, size_t> byId;
        byId.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!byId.emplace(entries_[i].id, i).second)
                return std::nullopt;
        }
        enum : uint8_t { Unresolved, Resolved };
        std::vector<uint8_t> state(entries_.size(), Unresolved);
        std::vector<std::string> paths(entries_.size());
        std::vector<uint16_t> depths(entries_.size(), 0);
        std::vector<size_t> chain;
        for (size_t i = 0; i < entries_.size(); ++i) {
            chain.clear();
            size_t at = i;
            std::optional<size_t> base;  // the resolved ancestor the chain hangs from
            while (state[at] != Resolved) {
                if (chain.size() == static_cast<size_t>(kMaxBomPathDepth))
                    return std::nullopt;  // too deep, or a loop of parents
                chain.push_back(at);
                const Entry& e = entries_[at];
                if (e.parent == 0)
                    break;
                const auto parent = byId.find(e.parent);
                if (parent == byId.end())
                    return std::nullopt;
                at = parent->second;
            }
            if (state[at] == Resolved)
                base = at;
            for (size_t k = chain.size(); k-- > 0;) {
                const size_t j = chain[k];
                const Entry& e = entries_[j];
                std::string path;
                if (e.parent == 0 && e.name == ".") {
                    path.clear();  // the install prefix itself
                } else {
                    if (!usableName(e.name))
                        return std::nullopt;
                    const std::optional<size_t> parent =
                        k + 1 < chain.size() ? std::optional<size_t>(chain[k + 1]) : base;
                    const std::string& above = parent ? paths[*parent] : std::string();
                    const int depth = (parent ? depths[*parent] : 0) + 1;
                    path = above.empty() ? std::string(e.name) : above + "/" + std::string(e.name);
                    if (path.size() > kMaxBomPathBytes || depth > kMaxBomPathDepth)
                        return std::nullopt;
                    depths[j] = static_cast<uint16_t>(depth);
                }
                paths[j] = std::move(path);
                state[j] = Resolved;
            }
        }
        std::vector<PayloadEntry> out;
        out.reserve(entries_.size());
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!paths[i].empty())
                out.push_back({std::move(paths[i]), entries_[i].type});
        }
        return out;
    }

    Bytes bytes_;
    size_t tableOffset_ = 0;
    uint32_t blockCount_ = 0;
    std::vector<Entry> entries_;
};

// ---------------------------------------------------------------------------------------
// Writing.

void putU32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}
void putU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
}

class BomWriter {
  public:
    uint32_t add(std::string block) {
        blocks_.push_back(std::move(block));
        return static_cast<uint32_t>(blocks_.size() - 1);
    }
    std::string& at(uint32_t index) { return blocks_[index]; }

    void name(std::string_view name, uint32_t index) { names_.emplace_back(name, index); }

    std::string finish() {
        std::string body;
        std::vector<Block> placed(blocks_.size());
        for (size_t i = 1; i < blocks_.size(); ++i) {
            placed[i] = {kHeaderBytes + body.size(), blocks_[i].size()};
            body += blocks_[i];
        }
        std::string table;
        putU32(table, static_cast<uint32_t>(blocks_.size()));
        for (const Block& b : placed) {
            putU32(table, static_cast<uint32_t>(b.offset));
            putU32(table, static_cast<uint32_t>(b.length));
        }
        std::string vars;
        putU32(vars, static_cast<uint32_t>(names_.size()));
        for (const auto& [name, index] : names_) {
            putU32(vars, index);
            vars.push_back(static_cast<char>(name.size()));
            vars += name;
        }
        std::string out(kMagic);
        putU32(out, 1);
        putU32(out, static_cast<uint32_t>(blocks_.size() - 1));
        putU32(out, static_cast<uint32_t>(kHeaderBytes + body.size()));
        putU32(out, static_cast<uint32_t>(table.size()));
        putU32(out, static_cast<uint32_t>(kHeaderBytes + body.size() + table.size()));
        putU32(out, static_cast<uint32_t>(vars.size()));
        out.resize(kHeaderBytes, '\0');
        return out + body + table + vars;
    }

    // A tree block over the given (key, value) pairs.
    uint32_t tree(const std::vector<std::pair<uint32_t, uint32_t>>& pairs, uint32_t perLeaf,
                  uint32_t nodeSize) {
        std::vector<uint32_t> leaves;
        std::vector<uint32_t> lastValues;
        for (size_t first = 0; first < pairs.size() || leaves.empty(); first += perLeaf) {
            const size_t count = std::min<size_t>(perLeaf, pairs.size() - first);
            std::string leaf;
            putU16(leaf, 1);
            putU16(leaf, static_cast<uint16_t>(count));
            putU32(leaf, 0);
            putU32(leaf, leaves.empty() ? 0 : leaves.back());
            for (size_t i = first; i < first + count; ++i) {
                putU32(leaf, pairs[i].first);
                putU32(leaf, pairs[i].second);
            }
            const uint32_t index = add(std::move(leaf));
            if (!leaves.empty()) {
                std::string& previous = at(leaves.back());
                std::string next;
                putU32(next, index);
                previous.replace(4, 4, next);
            }
            leaves.push_back(index);
            lastValues.push_back(count ? pairs[first + count - 1].second : 0);
            if (pairs.empty())
                break;
        }
        uint32_t root = leaves.front();
        if (leaves.size() > 1) {
            std::string inner;
            putU16(inner, 0);
            putU16(inner, static_cast<uint16_t>(leaves.size()));
            putU32(inner, 0);
            putU32(inner, 0);
            for (size_t i = 0; i < leaves.size(); ++i) {
                putU32(inner, leaves[i]);
                putU32(inner, lastValues[i]);
            }
            root = add(std::move(inner));
        }
        std::string t("tree");
        putU32(t, 1);
        putU32(t, root);
        putU32(t, nodeSize);
        putU32(t, static_cast<uint32_t>(pairs.size()));
        t.push_back('\0');
        return add(std::move(t));
    }

  private:
    std::vector<std::string> blocks_{std::string()};
    std::vector<std::pair<std::string, uint32_t>> names_;
};

}  // namespace

std::optional<std::vector<PayloadEntry>> parseBom(std::string_view bytes) {
    return BomReader(bytes).payload();
}

std::optional<std::vector<std::string_view>> bomNames(std::string_view bytes) {
    return BomReader(bytes).names();
}

std::string toBom(const std::vector<PayloadEntry>& entries, uint32_t entriesPerLeaf) {
    if (entriesPerLeaf == 0 || entriesPerLeaf > 0xFFFF)
        entriesPerLeaf = 256;
    // Every component once, parents first: "." is entry 1.
    struct Component {
        uint32_t parent;
        std::string name;
        EntryType type;
    };
    std::vector<Component> components{{0, ".", EntryType::Folder}};
    std::unordered_map<std::string, uint32_t> ids{{"", 1}};
    for (const PayloadEntry& entry : entries) {
        std::string_view path = entry.path;
        std::string sofar;
        uint32_t parent = 1;
        while (!path.empty()) {
            const size_t slash = path.find('/');
            const std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (name.empty())
                continue;
            sofar += sofar.empty() ? std::string(name) : "/" + std::string(name);
            const EntryType type = path.empty() ? entry.type : EntryType::Folder;
            auto [it, added] = ids.emplace(sofar, static_cast<uint32_t>(components.size() + 1));
            if (added)
                components.push_back({parent, std::string(name), type});
            parent = it->second;
        }
    }
    BomWriter w;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    pairs.reserve(components.size());
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& c = components[i];
        std::string metadata;
        metadata.push_back(static_cast<char>(static_cast<int>(c.type) + 1));
        metadata.push_back(1);
        putU16(metadata, 0x000F);
        putU16(metadata, c.type == EntryType::Folder ? 040755 : 0100644);
        putU32(metadata, 0);   // owner
        putU32(metadata, 80);  // group "admin"
        putU32(metadata, 0);   // modification time
        putU32(metadata, 0);   // size
        metadata.push_back(1);
        putU32(metadata, 0);  // checksum
        const uint32_t metadataIndex = w.add(std::move(metadata));
        std::string key;
        putU32(key, static_cast<uint32_t>(i + 1));
        putU32(key, metadataIndex);
        std::string value;
        putU32(value, c.parent);
        value += c.name;
        value.push_back('\0');
        pairs.emplace_back(w.add(std::move(key)), w.add(std::move(value)));
    }
    w.name("Paths", w.tree(pairs, entriesPerLeaf, 4096));
    std::string info;
    putU32(info, 1);
    putU32(info, static_cast<uint32_t>(components.size()));
    putU32(info, 0);
    w.name("BomInfo", w.add(std::move(info)));
    w.name("HLIndex", w.tree({}, entriesPerLeaf, 4096));
    std::string virtualPaths;
    putU32(virtualPaths, 1);
    putU32(virtualPaths, w.tree({}, entriesPerLeaf, 128));
    putU32(virtualPaths, 0);
    virtualPaths.push_back(1);
    w.name("VIndex", w.add(std::move(virtualPaths)));
    w.name("Size64", w.tree({}, entriesPerLeaf, 128));
    return w.finish();
}

}  // namespace vendrel::platform::receipts
