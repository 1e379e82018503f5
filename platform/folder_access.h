#pragma once
// Whether the running user may write into a folder, as a replaceable test.
#include <QString>
#include <functional>

// Whether this user may create and change files inside a folder.
using WritableTest = std::function<bool(const QString& folder)>;

// The real test, as the operating system answers it for the running user.
bool IsWritableFolder(const QString& folder);
