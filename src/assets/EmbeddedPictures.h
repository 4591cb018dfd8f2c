/*
 * Gives each picture built into the program a type of its own, so that code picks one at compile
 * time, as the atlas builder in Assets does. Every struct passes itself to EmbeddedPicture, whose
 * static functions read the file name back from it. Use pixels for a fresh image that the caller
 * owns, and texture for one that is shared.
 */
#pragma once

#include "assets/Skins.h"
#include "platform/display/Texture.h"

/// A picture that is part of the program. `Picture::kFile` names it among the skins.
template <typename Picture>
struct EmbeddedPicture {
    /// Unpacks the picture anew.
    static QImage pixels() { return Skins::picture(Picture::kFile); }

    /// Made on first use and kept for the run.
    static Texture texture()
    {
        // Each Picture type has its own static here, made on the first call; the unpacked image is
        // not kept beside it.
        static const Texture kept = Texture::fromImage(pixels());
        return kept;
    }
};

// The base may use kFile although this struct is still incomplete when the base is named, because
// member functions of a template are compiled only where they are used.
struct MainLogo_Bmp : EmbeddedPicture<MainLogo_Bmp> {
    static constexpr auto kFile = "logo.rgba";
};

struct Splash_image_Bmp : EmbeddedPicture<Splash_image_Bmp> {
    static constexpr auto kFile = "splash.rgba";
};

struct HeaderBtnMenu : EmbeddedPicture<HeaderBtnMenu> {
    static constexpr auto kFile = "header-menu.rgba";
};

struct HeaderBtnBack : EmbeddedPicture<HeaderBtnBack> {
    static constexpr auto kFile = "header-back.rgba";
};

struct ToggleButton_Bmp : EmbeddedPicture<ToggleButton_Bmp> {
    static constexpr auto kFile = "toggle-thumb.rgba";
};

struct ToggleTrack_Bmp : EmbeddedPicture<ToggleTrack_Bmp> {
    static constexpr auto kFile = "toggle-track.rgba";
};

struct Close_btn_Bmp : EmbeddedPicture<Close_btn_Bmp> {
    static constexpr auto kFile = "close.rgba";
};

struct DelMeasure_Bmp : EmbeddedPicture<DelMeasure_Bmp> {
    static constexpr auto kFile = "delete.rgba";
};

struct graph_dot_Bmp : EmbeddedPicture<graph_dot_Bmp> {
    static constexpr auto kFile = "chart-dot.rgba";
};

struct AppIcon : EmbeddedPicture<AppIcon> {
    static constexpr auto kFile = "app-icon.rgba";
};

// Assets makes its own texture from the pixels of the four atlas pictures, since it has to be able
// to dispose of them; texture() would hold them for the whole run.
struct Main_menu_atlas_Bitmap : EmbeddedPicture<Main_menu_atlas_Bitmap> {
    static constexpr auto kFile = "main_menu_atlas.rgba";
};

struct List_atlas_Bitmap : EmbeddedPicture<List_atlas_Bitmap> {
    static constexpr auto kFile = "list_atlas.rgba";
};

struct Footer_atlas_Bitmap : EmbeddedPicture<Footer_atlas_Bitmap> {
    static constexpr auto kFile = "footer_atlas.rgba";
};

struct Food_detail_atlas_Bitmap : EmbeddedPicture<Food_detail_atlas_Bitmap> {
    static constexpr auto kFile = "food_detail_atlas.rgba";
};
