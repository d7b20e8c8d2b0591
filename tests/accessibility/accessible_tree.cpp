/*
 * Copies Qt's accessibility objects into Node values recursively, finds a shown top-level window
 * by its accessible name, and searches a copied tree by role, depth first. The copies hold the
 * state as it was when read, so tests can keep them after the windows change.
 */
#include "accessible_tree.h"

#include <QApplication>
#include <QWidget>

namespace accessible_tree {

Node Read(QAccessibleInterface& object) {
  Node node;
  node.role = object.role();
  node.name = object.text(QAccessible::Name).toStdString();
  const QAccessible::State state = object.state();
  node.checkable = state.checkable;
  node.checked = state.checked;
  node.invisible = state.invisible;
  for (int i = 0; i < object.childCount(); ++i) {
    // A child that Qt returns as null is skipped, so a node may list fewer children than
    // childCount reports.
    if (QAccessibleInterface* child = object.child(i)) node.children.push_back(Read(*child));
  }
  return node;
}

QAccessibleInterface* VisibleWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden windows are passed over, so a question window hidden after its turn is not found
    // although it still exists.
    if (!widget->isVisible()) continue;
    QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
    if (object != nullptr && object->text(QAccessible::Name) == name) return object;
  }
  return nullptr;
}

namespace {

void Collect(const Node& node, QAccessible::Role role, std::vector<const Node*>& found) {
  // Pre-order: a node comes before its children, so a matching root is always first.
  if (node.role == role) found.push_back(&node);
  for (const Node& child : node.children) Collect(child, role, found);
}

}  // namespace

std::vector<const Node*> FindAll(const Node& root, QAccessible::Role role) {
  std::vector<const Node*> found;
  Collect(root, role, found);
  return found;
}

std::vector<std::string> VisibleNames(const Node& root, QAccessible::Role role) {
  std::vector<std::string> names;
  for (const Node* node : FindAll(root, role)) {
    // Uses the invisible flag as it was when the tree was copied, not the widget's state now.
    if (!node->invisible) names.push_back(node->name);
  }
  return names;
}

}  // namespace accessible_tree
