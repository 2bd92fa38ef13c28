# What each desktop folder may include besides itself (docs/architecture.md).
# The build gives each folder's code only these include paths, and the test
# architecture.include_rules reads the same table.
#
# Besides the folders of module/source/ and module/proj/:
#   layout   the layouts shared with the runtime: the motion data block
#            (source/motion_file.h) and the image's place (source/image_layout.h)
#   runtime  the other headers and data files of the runtime (source/, data/)
# A form header ui_<name>.h belongs to the folder that holds <name>.h.

set(STAVLO_DESKTOP_FOLDERS app program palette project motion motioneditor modules proj download
    update codeeditor)
set(STAVLO_LAYOUT_HEADERS motion_file.h image_layout.h)

# STAVLO_MAY_INCLUDE_<folder>: what the folder's code may include.
set(STAVLO_MAY_INCLUDE_app program palette project motion motioneditor modules proj download update
    codeeditor layout)
set(STAVLO_MAY_INCLUDE_program project motion modules proj layout)
set(STAVLO_MAY_INCLUDE_palette modules proj)
set(STAVLO_MAY_INCLUDE_project modules proj)
set(STAVLO_MAY_INCLUDE_motion layout)
set(STAVLO_MAY_INCLUDE_motioneditor motion proj layout)
set(STAVLO_MAY_INCLUDE_modules proj runtime layout)
set(STAVLO_MAY_INCLUDE_proj "")
set(STAVLO_MAY_INCLUDE_download project motion proj layout)
set(STAVLO_MAY_INCLUDE_update download proj)
set(STAVLO_MAY_INCLUDE_codeeditor proj)

# STAVLO_HEADERS_INCLUDE_<folder>: the part of the row above that the folder's
# own headers include, so whoever includes those headers needs it as well.
set(STAVLO_HEADERS_INCLUDE_app modules motioneditor update download)
set(STAVLO_HEADERS_INCLUDE_program modules)
set(STAVLO_HEADERS_INCLUDE_palette "")
set(STAVLO_HEADERS_INCLUDE_project "")
set(STAVLO_HEADERS_INCLUDE_motion layout)
set(STAVLO_HEADERS_INCLUDE_motioneditor layout)
set(STAVLO_HEADERS_INCLUDE_modules proj)
set(STAVLO_HEADERS_INCLUDE_proj "")
set(STAVLO_HEADERS_INCLUDE_download "")
set(STAVLO_HEADERS_INCLUDE_update download)
set(STAVLO_HEADERS_INCLUDE_codeeditor "")
