#pragma once
// The two theme-colour tables that screens and the layout rewriting use. They differ on purpose:
// the RGBA table serves texts, the RGB table tints pictures.
#include "engine/scene/Color.h"

engine::Color4B getGameLevelColor(int index);
engine::Color3B getGameLevelColor3B(int index);
