#include "class_export.h"

#include "core/class_list.h"
#include "core/shared_files.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace zentaro::classview {

namespace {

namespace fs = std::filesystem;

struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassExport)
};

// The names no export may take, wherever it is written: a file called so is a log or a class
// list, here or in some other class's folder.
bool isProtectedName(const fs::path& name) {
    const std::string n = name.filename().string();
    if (n == kClassListFile) return true;
    for (Program p : kPrograms)
        if (n == programLog(p).log_file) return true;
    return false;
}

} // namespace

QString exportRefusal(const QString& target, const ClassFiles& files) {
    const fs::path asked = target.toStdString();
    if (asked.empty() || asked.filename().empty()) return ExportTexts::tr("Choose a file name for the export.");
    QString why;
    const std::optional<fs::path> final_path = ownLinkTarget(asked, &why);
    if (!final_path) return why;
    if (isProtectedName(asked) || isProtectedName(*final_path))
        return ExportTexts::tr("%1 is the name of a results log or of the class list: an export never replaces one. "
                  "Choose another name.")
            .arg(target);

    struct stat final_st {};
    // A device, a FIFO or a folder cannot be replaced by a file, and must not be.
    if (::stat(final_path->c_str(), &final_st) == 0 && !S_ISREG(final_st.st_mode))
        return ExportTexts::tr("%1 is not a plain file: an export goes into a file of its own.").arg(target);

    std::vector<fs::path> guarded(files.logs.begin(), files.logs.end());
    if (!files.class_list.empty()) guarded.push_back(files.class_list);
    struct stat target_st {};
    const bool target_exists = ::stat(final_path->c_str(), &target_st) == 0;
    std::error_code ec;
    const fs::path target_full = fs::weakly_canonical(fs::absolute(*final_path, ec), ec);
    for (const fs::path& g : guarded) {
        if (g.empty()) continue;
        // By name: "../class/./math.txt" names the log as well as "math.txt" does.
        std::error_code gec;
        const fs::path g_full = fs::weakly_canonical(fs::absolute(g, gec), gec);
        bool same = !target_full.empty() && target_full == g_full;
        // By identity: a hard link under another name is the same file.
        struct stat g_st {};
        if (!same && target_exists && ::stat(g.c_str(), &g_st) == 0)
            same = g_st.st_dev == target_st.st_dev && g_st.st_ino == target_st.st_ino;
        if (same)
            return ExportTexts::tr("%1 is the class's file %2: an export never replaces it. Choose another name.")
                .arg(target, QString::fromStdString(g.filename().string()));
    }
    return {};
}

bool writeExportWith(const QString& target, const ClassFiles& files, const std::function<bool(QIODevice&)>& write,
                     QString* error) {
    const QString refusal = exportRefusal(target, files);
    if (!refusal.isEmpty()) {
        if (error) *error = refusal;
        return false;
    }
    return writeSharedFileWith(target, write, error);
}

bool writeExport(const QString& target, const QByteArray& bytes, const ClassFiles& files, QString* error) {
    return writeExportWith(
        target, files, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); }, error);
}

} // namespace zentaro::classview
