#pragma once
// Where the pattern files lie. A copy of the program whose folder may be written (the build
// folder, an unpacked copy) keeps them beside itself in Reihen/. An installed copy lies in a
// folder that belongs to the system, where a teacher cannot save a pattern; there every user
// keeps the patterns in a Reihen/ of her own, in the standard data folder, started with the
// installed starter set. A school may name a class folder for everyone instead, in its
// configuration; and where a user can have no folder of her own (a locked home), the program
// shows the starter set where it was installed, which no one may change.
#include <QString>

#include "platform/folder_access.h"

// The program's own data folder of this user: $XDG_DATA_HOME (by default ~/.local/share)
// followed by "zimbalu/", ending with a separator.
QString UserDataFolder();

// The pattern folder, ending with a separator: the Reihen/ beside the program when it exists and
// may be written, or when it does not exist and the program's folder may be written (it is then
// made there); otherwise the Reihen/ in `userDataFolder`.
QString PatternFolderFor(const QString& programFolder, const QString& userDataFolder,
                         const WritableTest& writable);

// Copies every file of `starterFolder` into `patternFolder` (both end with a separator); a file
// that cannot be copied is left out. Returns the number of files copied.
int CopyStarterPatterns(const QString& starterFolder, const QString& patternFolder);

// What keeps a folder named as the class folder from being used.
enum class ClassFolderFault { None, NotAbsolute, Missing, NotAFolder, Unreadable };

// Whether `folder` can serve as the pattern folder: an absolute path of a folder whose files this
// user may list and read, as a look at it found it.
ClassFolderFault CheckClassFolder(const QString& folder, const FolderLooks& looks);

// The message that says why the class folder `folder` is not used, and which folder,
// `usedInstead`, is.
QString ClassFolderFaultMessage(const QString& folder, ClassFolderFault fault,
                                const QString& usedInstead);

// A folder as the program holds it: without "." and "..", ending with a separator.
QString AsFolderPath(const QString& folder);

// Whether a folder that does not exist yet can be made by this user: the nearest of its parents
// that exists is a folder she may write.
bool FolderCanBeMade(const QString& folder, const WritableTest& writable);
