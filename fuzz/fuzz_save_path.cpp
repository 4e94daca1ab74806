// Any bytes as a save in a game folder, through the whole save path: listing,
// opening, an edit, saving with its one-time backup into a temporary folder,
// and reading the file back. A save that opens must be written, its backup
// must be the input, the written file must differ from the input only in the
// bytes of the edited fields, and those must read back as edited.
#include "save/file_io.h"
#include "save/save_layout.h"
#include "save/save_set.h"
#include "save/save_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The game folder of every run, removed when the fuzzer ends. In memory where
// the system has such a folder: each save flushes three times to the disk.
class GameFolder {
public:
    GameFolder() {
        std::error_code error;
        const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        std::string name = (parent / "tevrin_fuzz_XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        path_ = name;
    }
    ~GameFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& gameFolder() {
    static const GameFolder folder;
    return folder.path();
}

// Whether byte `offset` belongs to one of the fields.
bool inFields(const std::vector<tevrin::FieldPlace>& fields, std::size_t offset) {
    for (const tevrin::FieldPlace& field : fields)
        if (offset >= field.offset && offset < field.offset + field.width) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tevrin;
    const std::filesystem::path& folder = gameFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());

    const SaveBuffer input(data, data + size);
    if (!writeFileAtomically(folder / "_SAVE001.DAT", input).ok()) std::abort();
    const SaveList list = buildSaveList(folder);
    if (list.size() != 1 || list[0].fileName != "_SAVE001.DAT") std::abort();

    SaveSession session;
    SaveEdition inUse = SaveEdition::Disk;
    const FileResult opened = openSave(folder, list[0].fileName, session, inUse);
    if (!opened.ok()) {
        // Neither edition's marker: not a save, or a ScummVM save refused for its reason.
        constexpr FileErrorKind kNotADosSave[] = {FileErrorKind::UnknownFormat, FileErrorKind::NotASave,
                                                  FileErrorKind::OtherGameSave, FileErrorKind::NewerSaveVersion,
                                                  FileErrorKind::TruncatedSave, FileErrorKind::CorruptSave};
        const bool unknown = std::find(std::begin(kNotADosSave), std::end(kNotADosSave), opened.error().kind) !=
                                 std::end(kNotADosSave) &&
                             !detectEdition(input);
        const bool tooLarge = opened.error().kind == FileErrorKind::TooLarge && size > kMaxSaveBytes;
        if (!unknown && !tooLarge) std::abort();
        return 0;
    }

    // An edit taken from the input itself.
    session.sav.money = static_cast<std::uint16_t>(size * 31);
    session.sav.chrName[0] = "Fuzz";
    session.sav.locMap = static_cast<std::uint8_t>(size);
    const std::vector<FieldPlace> edited = {*fieldPlace(session.edition, "money"),
                                            *fieldPlace(session.edition, "chrName", 0),
                                            *fieldPlace(session.edition, "locMap")};
    ExeOptions noExecutable;
    const SaveResult saved = saveCurrentGame(folder, session, noExecutable);
    // A save cut short before an edited field is refused, and left as it was.
    if (!saved.save.ok() && saved.save.error().kind == FileErrorKind::TooShort) {
        const auto kept = readWholeFile(folder / "_SAVE001.DAT");
        if (kept != input) std::abort();
        return 0;
    }
    if (!saved.save.ok() || !saved.cheats.ok()) std::abort();

    const auto written = readWholeFile(folder / "_SAVE001.DAT");
    if (!written.ok() || written->size() != size) std::abort();
    for (std::size_t i = 0; i < size; ++i)
        if ((*written)[i] != input[i] && !inFields(edited, i)) std::abort();
    // The backup is made only when something was written.
    const auto backup = readWholeFile(folder / "_SAVE001.BAK");
    if (session.written == session.sav ? backup.ok() : backup != input) std::abort();

    // Fields that lie wholly in the file read back as edited (writes past the end are cut).
    SaveSession reopened;
    if (!openSave(folder, "_SAVE001.DAT", reopened, inUse).ok()) std::abort();
    const Sav& again = reopened.sav;
    const auto fits = [&](const FieldPlace& field) { return field.offset + field.width <= size; };
    if (fits(edited[0]) && again.money != session.sav.money) std::abort();
    if (fits(edited[1]) && again.chrName[0] != "Fuzz") std::abort();
    if (fits(edited[2]) && again.locMap != session.sav.locMap) std::abort();
    return 0;
}
