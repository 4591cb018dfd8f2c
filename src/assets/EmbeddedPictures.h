#pragma once

#include "assets/Skins.h"
#include "platform/display/Texture.h"

/// A picture that is part of the program. `Picture::kFile` names it among the skins.
template <typename Picture>
struct EmbeddedPicture {
    /// Decodes the picture anew.
    static QImage pixels() { return QImage(Skins::path(Picture::kFile)); }

    /// Made on first use and kept for the run.
    static Texture texture()
    {
        static const Texture kept = Texture::fromImage(pixels());
        return kept;
    }
};

struct MainLogo_Bmp : EmbeddedPicture<MainLogo_Bmp> {
    static constexpr auto kFile = "logo.png";
};

struct Splash_image_Bmp : EmbeddedPicture<Splash_image_Bmp> {
    static constexpr auto kFile = "splash.png";
};

struct HeaderBtnMenu : EmbeddedPicture<HeaderBtnMenu> {
    static constexpr auto kFile = "header-menu.png";
};

struct HeaderBtnBack : EmbeddedPicture<HeaderBtnBack> {
    static constexpr auto kFile = "header-back.png";
};

struct ToggleButton_Bmp : EmbeddedPicture<ToggleButton_Bmp> {
    static constexpr auto kFile = "toggle-thumb.png";
};

struct ToggleTrack_Bmp : EmbeddedPicture<ToggleTrack_Bmp> {
    static constexpr auto kFile = "toggle-track.png";
};

struct Close_btn_Bmp : EmbeddedPicture<Close_btn_Bmp> {
    static constexpr auto kFile = "close.png";
};

struct DelMeasure_Bmp : EmbeddedPicture<DelMeasure_Bmp> {
    static constexpr auto kFile = "delete.png";
};

struct graph_dot_Bmp : EmbeddedPicture<graph_dot_Bmp> {
    static constexpr auto kFile = "chart-dot.png";
};

struct AppIcon : EmbeddedPicture<AppIcon> {
    static constexpr auto kFile = "app-icon.png";
};

struct Main_menu_atlas_Bitmap : EmbeddedPicture<Main_menu_atlas_Bitmap> {
    static constexpr auto kFile = "main_menu_atlas.png";
};

struct List_atlas_Bitmap : EmbeddedPicture<List_atlas_Bitmap> {
    static constexpr auto kFile = "list_atlas.png";
};

struct Footer_atlas_Bitmap : EmbeddedPicture<Footer_atlas_Bitmap> {
    static constexpr auto kFile = "footer_atlas.png";
};

struct Food_detail_atlas_Bitmap : EmbeddedPicture<Food_detail_atlas_Bitmap> {
    static constexpr auto kFile = "food_detail_atlas.png";
};
