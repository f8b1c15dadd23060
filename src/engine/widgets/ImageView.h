#pragma once
// A picture: a whole picture stretched over the widget's box, or nine slices of it.
#include "engine/render/GLProgram.h"
#include "engine/widgets/UiImage.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
  public:
    static ImageView* create() { return engine::create<ImageView>(); }
    static ImageView* create(const std::string& path);
    std::string_view getDescription() const override { return "ImageView"; }

    // A resource picture; the widget takes its size unless a size was set.
    void loadTexture(const std::string& path);
    // A picture made in memory (a downloaded or cached image).
    void setTexture(Texture2D* texture);
    const std::string& getImagePath() const { return image.path; }
    bool hasImage() const { return static_cast<bool>(image); }
    void setCapInsets(const Insets& insets) { slice = insets; }
    void setScale9Enabled(bool enabled) { scale9 = enabled; }
    // Draws the picture through `program`, whole and never in slices, with premultiplied blending
    // (a mask program, for round pictures); null goes back to the plain drawing.
    void setProgram(GLProgram* shader) { program = shader; }
    GLProgram* getProgram() const { return program.get(); }
    // Keeps the picture's own size when a new picture is loaded (false) or not.
    void ignoreContentAdaptWithSize(bool ignore) { adaptToImage = ignore; }

    Size getNaturalSize() const override { return image ? image.size : getContentSize(); }
    void draw(Renderer& renderer, const glm::mat4& transform) override;

  protected:
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget& source) override;

  private:
    UiImage image;
    std::optional<Insets> slice;
    bool scale9 = true;
    bool adaptToImage = true;
    RefPtr<GLProgram> program;
};

}  // namespace engine::ui
