# The pictures drawn by tools/artwork (quorvel-artwork <folder> writes them all).

# A knob picture for every range of the range table.
list(TRANSFORM QUORVEL_RANGE_PICTURES REPLACE "^(.+)$" "bitmaps/\\1.bmp" OUTPUT_VARIABLE knob_files)
qt_add_resources(quorvel_resources "artwork_bitmaps"
    PREFIX "/bitmaps"
    BASE bitmaps
    FILES ${knob_files}
)
qt_add_resources(quorvel_resources "artwork_form1"
    PREFIX "/form1"
    BASE form1
    FILES
        form1/Image1.bmp
        form1/Knopf.bmp
        form1/Button1.bmp
)
qt_add_resources(quorvel_resources "artwork_about"
    PREFIX "/about"
    BASE about
    FILES
        about/Image1.bmp
)
# The program icon, drawn square at each of these sizes in pixels.
set(QUORVEL_ICON_SIZES 32 48 128 256)
list(TRANSFORM QUORVEL_ICON_SIZES REPLACE "^(.+)$" "icons/quorvel-\\1.png"
     OUTPUT_VARIABLE icon_files)
qt_add_resources(quorvel_resources "artwork_icons"
    PREFIX "/icons"
    BASE icons
    FILES ${icon_files}
)
