/*
 * Reads, edits and writes the class list file, where each line holds a pupil's name and then that
 * pupil's other names, separated by '|'. Parsing and every edit keep each folded name held by one
 * pupil only. Each change ends with reindex(), which rebuilds index_, a sorted table from folded
 * name to pupil that find() searches by binary search. Reading goes through readSharedFile with a
 * size cap, and writing goes through writeSharedFileWith.
 */
#include "class_list.h"

#include "core/shared_files.h"
#include "core/player_names.h"

#include <algorithm>
#include <unordered_map>

namespace zentaro::classview {

namespace {

// A class of a few hundred pupils with a few other names each fits many times over.
constexpr std::size_t kMaxClassListBytes = 256 * 1024;

} // namespace


// A file that is missing or refused gives an empty list. `error` gets readSharedFile's reason
// (empty when the file does not exist) and is cleared on success.
ClassList ClassList::read(const std::filesystem::path& file, std::string* error) {
    std::string why;
    const std::optional<std::string> text = readSharedFile(file, kMaxClassListBytes, &why);
    if (!text) {
        if (error) *error = why;
        return {};
    }
    if (error) error->clear();
    return parse(*text);
}

// Example: "Ann | Annie" then "annie | Jo" gives one pupil, Ann. The second line's first name
// folds to Annie, which Ann holds, so Jo joins Ann's other names.
ClassList ClassList::parse(std::string_view text) {
    ClassList list;
    // Folded name -> pupil while reading: one pass, whatever the length of the list.
    std::unordered_map<QString, std::size_t> owner;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line needs no trailing newline.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::optional<std::size_t> pupil;
        bool first = true;
        while (true) {
            const std::size_t bar = line.find('|');
            const std::string name = canonicalName(line.substr(0, bar));
            if (!name.empty()) {
                const QString key = foldedName(name);
                const auto known = owner.find(key);
                if (first) {
                    // A pupil written twice keeps one row: the later line's names join the first.
                    if (known != owner.end()) {
                        pupil = known->second;
                    } else {
                        list.pupils_.push_back(ClassPupil{name, {}});
                        pupil = list.pupils_.size() - 1;
                        owner.emplace(key, *pupil);
                    }
                } else if (pupil && known == owner.end()) {
                    // A name another pupil already has stays theirs.
                    list.pupils_[*pupil].other_names.push_back(name);
                    owner.emplace(key, *pupil);
                }
            }
            // Only the part before the first bar can open a pupil. If that part tidies to empty,
            // pupil stays unset and the line's other names are dropped.
            first = false;
            if (bar == std::string_view::npos) break;
            line.remove_prefix(bar + 1);
        }
    }
    // The owner map serves only this parse; index_ must still be built for find().
    list.reindex();
    return list;
}

std::string ClassList::serialize() const {
    std::string out;
    for (const ClassPupil& p : pupils_) {
        out += p.name;
        // Writes the same bar-separated form that parse reads.
        for (const std::string& o : p.other_names) out += " | " + o;
        out += '\n';
    }
    return out;
}

bool ClassList::write(const std::filesystem::path& file, std::string* error) const {
    QString why;
    const std::string text = serialize();
    const bool ok = writeSharedFileWith(
        QString::fromStdString(file.string()),
        [&](QIODevice& out) { return out.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()); },
        &why);
    // `error` is left untouched on success.
    if (!ok && error) *error = why.toStdString();
    return ok;
}

std::optional<std::size_t> ClassList::find(std::string_view log_name) const { return findFolded(foldedName(log_name)); }

std::optional<std::size_t> ClassList::findFolded(const QString& key) const {
    // index_ is sorted by folded name with one entry per name, so lower_bound lands on the only
    // possible match.
    const auto it = std::lower_bound(index_.begin(), index_.end(), key,
                                     [](const std::pair<QString, std::size_t>& e, const QString& k) { return e.first < k; });
    if (it == index_.end() || it->first != key) return std::nullopt;
    return it->second;
}

bool ClassList::add(const std::string& name) {
    const std::string tidy = canonicalName(name);
    // A bar would split the name on the next read. A name already held by anyone, whether as a
    // main name or an other name, is refused.
    if (tidy.empty() || tidy.find('|') != std::string::npos || find(tidy)) return false;
    pupils_.push_back(ClassPupil{tidy, {}});
    reindex();
    return true;
}

bool ClassList::rename(std::size_t pupil, const std::string& new_name) {
    if (pupil >= pupils_.size()) return false;
    const std::string tidy = canonicalName(new_name);
    if (tidy.empty() || tidy.find('|') != std::string::npos) return false;
    const std::optional<std::size_t> other = find(tidy);
    // A name the same pupil already holds is allowed.
    if (other && *other != pupil) return false;
    ClassPupil& p = pupils_[pupil];
    // The old name stays a sign-in name of the pupil, so games under it still count.
    if (foldedName(p.name) != foldedName(tidy)) p.other_names.push_back(p.name);
    // The new name leaves other_names so it is not held twice. Renaming Ann to Annie, where Annie
    // is an other name, moves Ann into other_names and drops Annie.
    std::erase_if(p.other_names, [&](const std::string& o) { return foldedName(o) == foldedName(tidy); });
    p.name = tidy;
    reindex();
    return true;
}

void ClassList::remove(std::size_t pupil) {
    if (pupil >= pupils_.size()) return;
    // Pupils after the removed one move down by one, so any index held elsewhere now points one
    // pupil further on.
    pupils_.erase(pupils_.begin() + static_cast<std::ptrdiff_t>(pupil));
    reindex();
}

bool ClassList::merge(std::size_t pupil, const std::string& stray_name) {
    if (pupil >= pupils_.size()) return false;
    const std::string tidy = canonicalName(stray_name);
    if (tidy.empty() || tidy.find('|') != std::string::npos) return false;
    const std::optional<std::size_t> owner = find(tidy);
    if (owner) return *owner == pupil;  // already one of this pupil's names; another pupil's: refused
    pupils_[pupil].other_names.push_back(tidy);
    reindex();
    return true;
}

int ClassList::paste(std::string_view text) {
    int added = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A pasted line may carry other names the way the file does.
        const ClassList one = parse(line);
        // Only the line's first pupil counts. A line whose pupil is already listed is skipped
        // whole, other names included.
        if (one.empty() || find(one.pupils_.front().name)) continue;
        pupils_.push_back(ClassPupil{one.pupils_.front().name, {}});
        // Reindexing first lets merge find the new pupil. Other names that someone already holds
        // are refused by merge and dropped.
        reindex();
        for (const std::string& o : one.pupils_.front().other_names) merge(pupils_.size() - 1, o);
        ++added;
    }
    return added;
}

void ClassList::reindex() {
    index_.clear();
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        index_.emplace_back(foldedName(pupils_[i].name), i);
        for (const std::string& o : pupils_[i].other_names) index_.emplace_back(foldedName(o), i);
    }
    // The first pupil to claim a name keeps it.
    std::stable_sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // std::unique keeps the first entry of each run of equal keys. After the stable sort, that is
    // the lowest pupil index, with a main name ahead of that pupil's other names.
    index_.erase(std::unique(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                 index_.end());
}

} // namespace zentaro::classview
