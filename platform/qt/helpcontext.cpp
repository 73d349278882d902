/*
 * Keeps a control's help context as a dynamic Qt property on the widget, so a widget that was
 * never set reads 0. Help requests go to the one installed hook.
 */
#include "helpcontext.h"

#include <QVariant>
#include <QWidget>
#include <utility>

namespace {
constexpr const char* kProperty = "kivHelpContext";
HelpHook g_hook;
}  // namespace

void SetHelpContext(QWidget& widget, int context) { widget.setProperty(kProperty, context); }

int HelpContextOf(const QWidget& widget) { return widget.property(kProperty).toInt(); }

int InheritedHelpContext(const QWidget& widget) {
  // Climbs the parent chain and stops at the first nonzero context found.
  for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget())
    if (const int context = HelpContextOf(*w); context != 0) return context;
  return 0;
}

HelpHook SetHelpHook(HelpHook hook) { return std::exchange(g_hook, std::move(hook)); }

void ShowHelpContext(int context) {
  if (g_hook) g_hook(context);
}
