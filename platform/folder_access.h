#pragma once
// What the program asks of a folder: whether the running user may write into it, and which
// files it holds; both replaceable, so that tests can answer for the operating system.
#include <QString>
#include <QStringList>
#include <functional>

// Whether this user may create and change files inside a folder.
using WritableTest = std::function<bool(const QString& folder)>;

// The real test, as the operating system answers it for the running user.
bool IsWritableFolder(const QString& folder);

// What the program learns of a folder by looking at it: on a network that hangs, the look hangs
// too, so the program looks off the window's thread. Replaceable, so that tests can hang it.
struct FolderLooks {
  bool exists = false;
  bool isFolder = false;
  bool readable = false;  // its names may be listed
  bool passable = false;  // its files may be opened
};
using FolderLook = std::function<FolderLooks(const QString& folder)>;
FolderLooks LookAtFolder(const QString& folder);

// The names of the files of a folder that can be read as files, sorted by name.
using FolderListing = std::function<QStringList(const QString& folder)>;

// The real listing: every ordinary file (or link to one), sorted by name without regard to case.
// Folders, pipes, sockets, devices and dangling links are left out: a pipe, socket or device
// would make reading it wait for ever or read without end, and a dangling link has nothing to
// read. May take long on a network folder; the program calls it off the window's thread.
QStringList ListOrdinaryFiles(const QString& folder);
