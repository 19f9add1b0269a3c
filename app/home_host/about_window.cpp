/*
 * Draws the about dialog while app.about_open is set and manages the icon textures it shows.
 * open_about_window sets the flags, about_window makes the textures on first need and clears the
 * flags on closing, and release_about_icons hands the textures back to the maker stored with them.
 * That maker must still be alive then.
 */
#include "app/home_host/about_window.hpp"

#include <optional>
#include <string_view>
#include <utility>

#include "app/settings/about_contents.hpp"
#include "app/store/files/app_icon.hpp"
#include "app/ui/core/textures.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "assets/embedded.hpp"
#include "picture/resize.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

constexpr std::uint32_t small_icon_side = 64;

ImTextureID texture_of(ui::TextureMaker& maker, const picture::RgbaImage& image) {
  return maker.picture_texture_from_rgba(image.pixels, image.width, image.height);
}

// Both textures or none: a half-made pair is given back at once.
std::optional<AboutIcons> make_about_icons(ui::TextureMaker& maker) {
  const std::span<const std::byte> png = assets::app_icon_png();
  const std::optional<picture::RgbaImage> full =
      store::icon_image(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  // The picture must decode and scale before any texture is made, so these early returns have
  // nothing to give back.
  if (!full) return std::nullopt;
  const std::optional<picture::RgbaImage> small = picture::resize_rgba(
      *full, small_icon_side, small_icon_side, picture::ResizeFilter::catmull_rom);
  if (!small) return std::nullopt;
  AboutIcons icons{texture_of(maker, *small), texture_of(maker, *full), &maker};
  if (icons.small == nullptr || icons.full == nullptr) {
    maker.release_texture(icons.small);
    maker.release_texture(icons.full);
    return std::nullopt;
  }
  return icons;
}

}  // namespace

// The exchange empties the App's record first, so a second call finds nothing and no texture is
// released twice.
void release_about_icons(App& app) {
  const std::optional<AboutIcons> icons = std::exchange(app.about_icon_textures, std::nullopt);
  if (!icons || icons->maker == nullptr) return;
  icons->maker->release_texture(icons->small);
  icons->maker->release_texture(icons->full);
}

float about_window_margin(float outline_width) { return ui::dialog_margin(outline_width); }

void open_about_window(App& app) {
  app.about_open = true;
  app.about_notices_shown = false;
}

void about_window(App& app, ui::FrameContext& ctx) {
  if (!app.about_open) return;
  // Runs until it succeeds once; a failure leaves the optional empty.
  if (!app.about_icon_textures && ctx.textures != nullptr) {
    app.about_icon_textures = make_about_icons(*ctx.textures);
  }
  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const float margin = about_window_margin(static_cast<float>(colors.stroke_window));
  const float width = settings::about_width(app.about_notices_shown);
  // The contents' width excludes the margins, so both sides are added here.
  const ui::ModalDialog modal = ui::modal_window(ctx, colors, "about", width + 2 * margin);
  bool close_asked = false;
  // Stays empty without textures, and the page is then drawn with no icon.
  std::optional<ImTextureID> icon;
  if (app.about_icon_textures) icon = app.about_icon_textures->small;
  settings::about_contents(ctx, app.look, app.theme, colors, app.about_notices_shown, close_asked,
                           icon);
  ui::end_modal_dialog();
  // Acted on after the dialog has ended, so this frame is still drawn whole; the repaint then
  // shows the screen without it.
  if (close_asked || modal.close_asked) {
    app.about_open = false;
    app.about_notices_shown = false;
    ctx.request_repaint();
  }
}

}  // namespace home_host
}  // namespace plyfold::app
