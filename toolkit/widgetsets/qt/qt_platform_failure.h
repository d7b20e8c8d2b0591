// The line that says why Qt's platform cannot carry the program: which
// platform, the one thing Qt said that explains it, and the platforms the
// player can pick instead.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace toolkit::qt {

// Of what Qt said while its platform started (in order, each message whole),
// the first that says something failed, in one line: the cause comes first,
// its consequences after it. Qt's notes on its runtime directory
// (QStandardPaths) are never the reason. Empty when Qt said nothing of use.
QString FailureReason(const QStringList& said);

// The platform plugins this Qt can load, by the names QT_QPA_PLATFORM takes,
// sorted.
QStringList AvailablePlatforms();

// "<what failed> (<reason>); the platforms at hand are a, b, c; set
// QT_QPA_PLATFORM to one of them, or leave it unset". `failed_platform` is
// left out of the list.
std::string PlatformFailureLine(const std::string& what_failed, const QString& reason, const QString& failed_platform);

}  // namespace toolkit::qt
