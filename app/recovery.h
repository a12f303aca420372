#pragma once
// Crash recovery: while the open map has unsaved changes, a copy of it is written now and then
// in the map file format into "<ProgramFolder>/Recovery/", never over the user's file. Each copy
// "<name>.arm" has a companion "<name>.src" naming the map file it belongs to (empty for a map
// never saved) and, on its second line, the process that wrote it. A clean exit removes this
// run's copies; at the next start the copies newer than their map are offered for opening.
// A run that has written a copy holds a lock on "<process>.run" there until it ends, so that an
// editor started meanwhile on the same program folder neither offers its copies nor deletes
// them.
// Only files of those names and forms, each copy with its companion, are ever offered or
// removed, and only in a "Recovery" that is a real folder of the program folder: when it is a
// symbolic link (or no folder), recovery is off.

#include <filesystem>
#include <string>
#include <vector>

#include "map_commands.h"
#include "map_model.h"
#include "user_dialogs.h"

inline constexpr const char* RecoveryFolderName = "Recovery";
// How often a copy is written while the map is modified.
constexpr int RecoveryIntervalMs = 2 * 60 * 1000;

struct TRecoveryCopy {
    std::filesystem::path Copy;  // the copy in the recovery folder
    std::string Original;        // UTF-8 path of its map file; empty for a map never saved
};

// "Recovery" as found: not there yet, a real folder, or something else (a link, a file).
enum class TRecoveryFolderState { Missing, Usable, Refused };

// A regular file itself, not a link to one.
bool IsPlainFile(const std::filesystem::path& path);

class TRecovery {
  public:
    // processId tells this run's copies of never saved maps from those of other runs.
    TRecovery(std::filesystem::path programFolder, long processId);
    ~TRecovery();
    TRecovery(const TRecovery&) = delete;
    TRecovery& operator=(const TRecovery&) = delete;
    std::filesystem::path Folder() const { return m_folder; }

    // The timer's work: a copy of the open map when it has unsaved changes (and floors);
    // otherwise this run's copies go. Throws TFileError when the copy cannot be written.
    // Nothing is written while recovery is off.
    void Tick(const TEditorState& state);
    // After a command: once the map is saved, closed or replaced by one without changes, this
    // run's copies (and the one it was restored from) go at once, not at the next round.
    void Settle(const TEditorState& state);
    TRecoveryFolderState FolderState() const;
    // "Recovery" is a link or no folder: no copies are written, offered or removed.
    bool Off() const;
    // A clean exit: this run's copies (and the one it was restored from) go.
    void RemoveOwn();

    // At start-up: the copies to offer, newest first. Copies not newer than their map (the map
    // was saved after them) are removed here, and the files of killed runs.
    std::vector<TRecoveryCopy> Pending();
    // "Ne": the copy goes.
    static void Discard(const TRecoveryCopy& copy);
    // "Ano": the map read from the copy becomes the open map, modified, under its map's file
    // name (nothing is written there until the user saves).
    void Restore(const TRecoveryCopy& copy, TMorvaneMap map, TEditorState& state);

    // The copy's name for a map file name (empty: never saved).
    std::filesystem::path CopyPathFor(const std::string& mapFileName) const;

  private:
    // Whether a copy's name and companion are those this program gives its copies.
    bool OwnCopy(const std::filesystem::path& copy, const std::string& original, long owner) const;
    void Remove(const std::filesystem::path& copy);
    // Takes this run's lock, once.
    void HoldRunLock();
    // Whether the run that wrote copies under this process number still runs.
    bool Running(long processId) const;
    std::filesystem::path RunFile(long processId) const;

    std::filesystem::path m_folder;
    long m_processId;
    std::filesystem::path m_written;   // the copy this run wrote last
    std::filesystem::path m_restored;  // the copy this run was restored from
    int m_runLock = -1;                // the locked run file's descriptor
};

// The question for one copy (UTF-8); mapName is cp1250 as the map keeps it.
std::string RecoveryQuestion(const std::string& mapName, const std::string& original);

// The question for a copy that cannot be read (UTF-8): it names the file and deletes it only on
// "Ano".
std::string UnreadableCopyQuestion(const TRecoveryCopy& copy);

// At start-up, after the last map was opened: asks about each pending copy, newest first, until
// one is taken ("Ano" opens it and ends the questions; "Ne" deletes it). A copy that cannot be
// read is named and stays unless the user has it deleted. True when one was taken.
bool OfferRecovery(TRecovery& recovery, TEditorState& state, UserDialogs& dialogs,
                   TMapWindow& window);
