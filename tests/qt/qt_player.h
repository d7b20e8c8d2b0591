// Plays the quiz on real Qt widgets the way a player would: finds windows by
// their titles and controls by their texts, clicks them, and answers the
// modal notices when they appear.
#pragma once

#include <QMessageBox>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace qt_player {

struct SeenNotice {
  std::string title;
  std::string text;
  bool modal = false;
};

enum class Dismiss { OkButton, EscapeKey };

// The visible top-level window with this title, or nullptr.
QWidget* VisibleWindow(const QString& title);
// Titles of all visible top-level windows, sorted (notices excluded).
std::vector<std::string> VisibleWindowTitles();

QRadioButton* Answer(QWidget& window, const QString& text);
std::vector<std::string> AnswerTexts(QWidget& window);
QWidget* ButtonNamed(QWidget& window, const QString& caption);
// Clicks an answer where a player would: on its mark and text (the rest of its
// line takes no clicks).
void ClickOnText(QRadioButton& answer);

// Arms a one-off handler that waits for the next modal notice, records it,
// lets `while_open` act on it, then dismisses it the given way.
void AnswerNextNotice(std::vector<SeenNotice>& seen, Dismiss how, std::function<void()> while_open = {});

}  // namespace qt_player
