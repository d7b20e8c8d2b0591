/*
 * Builds the one line reported when Qt's platform cannot start. FailureReason picks, from what Qt
 * said, the message that names a failure. AvailablePlatforms reads the platform plugins' metadata
 * in every library path. PlatformFailureLine joins the two and leaves the failed platform out of
 * the choices.
 */
#include "qt_platform_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>

#include "toolkit/platform/translation.h"

namespace toolkit::qt {

namespace {

// A message's first line that holds anything, without Qt's line breaks and
// runs of blanks.
QString FirstLine(const QString& message) {
  // Each line is simplified and the first non-empty one is returned, so "\n  could
  // not\tconnect\n" gives "could not connect".
  for (const QString& line : message.split(QLatin1Char('\n'))) {
    const QString simplified = line.simplified();
    if (!simplified.isEmpty()) return simplified;
  }
  return {};
}

bool SaysSomethingFailed(const QString& line) {
  // The pattern is static, so it is compiled once. The \b anchors keep "error" from matching
  // inside a longer word, and case is ignored so that "Could not" counts.
  static const QRegularExpression kFailure(
      QStringLiteral("\\b(could not|couldn't|cannot|can't|unable|failed|failure|no such|not found|error)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  return kFailure.match(line).hasMatch();
}

}  // namespace

QString FailureReason(const QStringList& said) {
  QString first_said;
  for (const QString& message : said) {
    const QString line = FirstLine(message);
    // Blank messages and QStandardPaths notes are skipped whole, so they cannot become the
    // fallback either.
    if (line.isEmpty() || line.startsWith(QLatin1String("QStandardPaths:"))) continue;
    // The first failing line wins at once. Otherwise the earliest line with content is kept as the
    // fallback, so {"QStandardPaths: x", "using display :9", "could not connect"} gives "could not
    // connect".
    if (SaysSomethingFailed(line)) return line;
    if (first_said.isEmpty()) first_said = line;
  }
  return first_said;
}

QStringList AvailablePlatforms() {
  QStringList platforms;
  for (const QString& plugins : QCoreApplication::libraryPaths()) {
    const QDir folder(plugins + QLatin1String("/platforms"));
    for (const QString& file : folder.entryList(QDir::Files)) {
      // Read from the file's metadata: no plugin is loaded.
      const QJsonObject metadata = QPluginLoader(folder.filePath(file)).metaData();
      // Each plugin's Keys array names the platforms it serves. A name found under two library
      // paths is listed once.
      for (const QJsonValue key :
           metadata.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray()) {
        if (!platforms.contains(key.toString())) platforms << key.toString();
      }
    }
  }
  platforms.sort();
  return platforms;
}

std::string PlatformFailureLine(const std::string& what_failed, const QString& reason, const QString& failed_platform) {
  std::string line = what_failed;
  if (!reason.isEmpty()) line += " (" + reason.toStdString() + ")";
  // "linuxfb:fb=/dev/fb1" is the platform linuxfb with an option.
  QStringList others = AvailablePlatforms();
  // section(':', 0, 0) keeps only what comes before the first colon; a name without a colon is
  // kept whole.
  others.removeAll(failed_platform.section(QLatin1Char(':'), 0, 0));
  // When the failed platform was the only one, there is nothing left to suggest but leaving the
  // variable unset.
  if (others.isEmpty()) return Fill(Tr("%s; leave QT_QPA_PLATFORM unset"), {line});
  return Fill(Tr("%s; the platforms at hand are %s; set QT_QPA_PLATFORM to one of them, or leave it unset"),
              {line, others.join(QLatin1String(", ")).toStdString()});
}

}  // namespace toolkit::qt
