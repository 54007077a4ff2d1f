// A button that opens a list of options over everything else. A touch outside the list closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/node.h"

namespace gridhold::ui {

class Text;

class Dropdown : public Control {
public:
    Dropdown(Text* caption, Node list, OptionMaker makeOption);

    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    // Keeps the value, as far as the new options reach, and reports nothing.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueSilently(int value);

    // The open list's rows are named "Option0", "Option1" and so on.
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override;

private:
    Handle<Text> caption_;
    Node list_;
    OptionMaker makeOption_;
    std::vector<std::string> options_;
    int value_ = 0;
    Handle<Object> opened_;
};

}  // namespace gridhold::ui
