// The program's windows as a screen reader sees them: Qt's accessibility
// tree, read into plain values so that tests can compare and print them.
#pragma once

#include <QAccessible>
#include <QString>
#include <string>
#include <vector>

namespace accessible_tree {

struct Node {
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  bool checkable = false;
  bool checked = false;
  bool invisible = false;
  std::vector<Node> children;
};

Node Read(QAccessibleInterface& object);
// The object of a top-level window with this accessible name, or nullptr.
QAccessibleInterface* VisibleWindow(const QString& name);
// Every node below `root` (itself included) with this role, depth first.
std::vector<const Node*> FindAll(const Node& root, QAccessible::Role role);
// The names of the visible nodes with this role.
std::vector<std::string> VisibleNames(const Node& root, QAccessible::Role role);

}  // namespace accessible_tree
