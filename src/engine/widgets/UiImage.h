#pragma once
// A picture of the game's interface ("res/UI/NAME.png") and the drawing the widgets share: solid
// boxes, whole pictures and nine-slice pictures whose corners keep their size while the middle
// stretches. The sharper of the two drawn scales is chosen for the screen's content scale.
#include <array>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/RefPtr.h"

namespace engine::ui {

using Insets = std::array<float, 4>;  // left, top, right, bottom, in points

struct UiImage {
    RefPtr<Texture2D> texture;
    std::string path;             // as named, without the scale suffix
    Size size;                    // in points
    std::optional<Insets> slice;  // the inset the asset build recorded, if any

    explicit operator bool() const { return texture.get() != nullptr; }
};

// Loads through the texture cache; an empty path gives an empty picture, a missing one is reported
// as a missing lookup and gives an empty picture.
UiImage loadUiImage(const std::string& path);

// Draws a box of the node's size in one colour, with the node's displayed opacity.
void drawSolidBox(Renderer& renderer, const glm::mat4& transform, const Node& node, Size size,
                  Color4B colour);
// Draws a picture over a box, stretched, or as nine slices when `slice` is set; tinted by the
// node's displayed colour and opacity times `tint`. A `program` of the caller's draws it instead of
// the plain one, blending premultiplied.
void drawUiImage(Renderer& renderer, const glm::mat4& transform, const Node& node, const UiImage& image,
                 Size size, const std::optional<Insets>& slice, Color4B tint = {255, 255, 255, 255},
                 GLProgram* program = nullptr);
// Draws a texture whose pixels fill a box (text, web pages).
void drawTexture(Renderer& renderer, const glm::mat4& transform, const Node& node, Texture2D* texture,
                 Rect box);

}  // namespace engine::ui
