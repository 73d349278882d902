// Help contexts of controls and the application's help-context call.
//
// A control's help context is a number (0: none). The program installs the
// hook that shows a context; without a hook a help request does nothing.
#pragma once

#include <functional>

class QWidget;

void SetHelpContext(QWidget& widget, int context);
int HelpContextOf(const QWidget& widget);
// The help context of the widget or of its nearest parent that has one; 0 when none does.
int InheritedHelpContext(const QWidget& widget);

using HelpHook = std::function<void(int context)>;
// Installs the hook (an empty one uninstalls it); returns the one before.
HelpHook SetHelpHook(HelpHook hook);
// Asks for the help of a context through the installed hook.
void ShowHelpContext(int context);
