#pragma once

class QWidget;

// A widget named after the model's control it shows, as the binder finds it.
template <typename Widget> Widget* MakeNamed(const char* Name, QWidget* Parent) {
    auto* widget = new Widget(Parent);
    widget->setObjectName(Name);
    return widget;
}
