#pragma once
// The one exception type of the setup program's core: a message for the user that says
// what was refused or what failed. Whatever throws it has written nothing, or has undone
// what it wrote. The message is kept as translatable texts, sentence by sentence; what()
// is its English.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/UiText.h"

namespace vexil {

class SetupError : public std::runtime_error {
  public:
    explicit SetupError(UiText text)
        : std::runtime_error(text.english()), texts_{std::move(text)} {}
    // `text`, followed by what `cause` says.
    SetupError(UiText text, const std::exception& cause)
        : SetupError(joined(std::move(text), cause)) {}

    const std::vector<UiText>& texts() const { return texts_; }

  private:
    explicit SetupError(std::vector<UiText> texts)
        : std::runtime_error(EnglishText(texts)), texts_(std::move(texts)) {}
    static std::vector<UiText> joined(UiText text, const std::exception& cause) {
        std::vector<UiText> texts{std::move(text)};
        if (const auto* setup = dynamic_cast<const SetupError*>(&cause))
            texts.insert(texts.end(), setup->texts_.begin(), setup->texts_.end());
        else
            texts.push_back(UiText::Literal(cause.what()));
        return texts;
    }

    std::vector<UiText> texts_;
};

}  // namespace vexil
