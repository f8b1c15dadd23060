/*
 * Finds avatar views by the end of their name and gives them the shared mask program.
 */
#include "ui/RoundMask.h"

#include "colouring/CanvasShaders.h"
#include "engine/widgets/ImageView.h"

namespace {
constexpr std::string_view kAvatarSuffix = "avar";
}  // namespace

bool isAvatarViewName(const std::string& name) {
    // The length check comes first, since the subtraction would wrap round for a shorter name.
    return name.size() >= kAvatarSuffix.size() &&
           name.compare(name.size() - kAvatarSuffix.size(), kAvatarSuffix.size(), kAvatarSuffix) == 0;
}

void applyRoundMask(engine::ui::ImageView* view) {
    if (!view) return;
    view->setProgram(CanvasShaders::shared().getCustomShader(CustomShader::Mask));
}
