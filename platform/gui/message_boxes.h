// Messages and questions of the program as modal message boxes.
#pragma once

#include <wx/defs.h>

#include "user_interface.h"

// The buttons and icon of a Yes/No question box, with `defaultAnswer` on the button Enter presses.
constexpr long QuestionStyle(DefaultAnswer defaultAnswer) {
    return wxYES_NO | wxICON_QUESTION | (defaultAnswer == DefaultAnswer::No ? wxNO_DEFAULT : 0);
}

class MessageBoxSink final : public MessageSink {
  public:
    void Show(std::string_view text, MessageKind kind) override;
    bool AskYesNo(std::string_view question, bool unattendedAnswer,
                  DefaultAnswer defaultAnswer) override;
};
