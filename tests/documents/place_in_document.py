#!/usr/bin/python3
"""Places a picture file in a new LibreOffice Writer or Draw document, as Insert > Image
does, and exports the document as PDF:

    place_in_document.py writer|draw PICTURE OUTPUT.pdf

Prints the picture's placed size in hundredths of a millimetre ("width height").
Runs a headless LibreOffice of its own, with a profile in a fresh folder."""

import os
import subprocess
import sys
import tempfile
import time
import uuid

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


def props(**values):
    result = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name, p.Value = name, value
        result.append(p)
    return tuple(result)


def connect(pipe, office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 120
    while True:
        try:
            return resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            if office.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("LibreOffice did not start")
            time.sleep(0.2)


# The new document, the PDF export filter and where the placed picture is found.
APPLICATIONS = {
    "writer": ("private:factory/swriter", "writer_pdf_Export",
               lambda document: document.getGraphicObjects()),
    "draw": ("private:factory/sdraw", "draw_pdf_Export",
             lambda document: document.getDrawPages().getByIndex(0)),
}


def place_and_export(context, application, picture, output):
    factory, export_filter, placed = APPLICATIONS[application]
    desktop = context.ServiceManager.createInstanceWithContext(
        "com.sun.star.frame.Desktop", context)
    document = desktop.loadComponentFromURL(factory, "_blank", 0, props(Hidden=True))
    try:
        dispatcher = context.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", context)
        frame = document.getCurrentController().getFrame()
        dispatcher.executeDispatch(frame, ".uno:InsertGraphic", "", 0,
                                   props(FileName=uno.systemPathToFileUrl(picture),
                                         AsLink=False))
        graphics = placed(document)
        if graphics.getCount() != 1:
            raise RuntimeError("the picture was not placed")
        size = graphics.getByIndex(0).getSize()
        document.storeToURL(uno.systemPathToFileUrl(output),
                            props(FilterName=export_filter))
        return size
    finally:
        document.close(True)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in APPLICATIONS:
        sys.exit("usage: place_in_document.py writer|draw PICTURE OUTPUT.pdf")
    application = sys.argv[1]
    picture, output = (os.path.abspath(path) for path in sys.argv[2:])
    with tempfile.TemporaryDirectory() as profile:
        pipe = "quorvel-" + uuid.uuid4().hex
        office = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore", "--nologo",
             "--nodefault", "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
             "--accept=pipe,name=%s;urp;" % pipe],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            context = connect(pipe, office)
            size = place_and_export(context, application, picture, output)
            print(size.Width, size.Height)
            try:
                context.ServiceManager.createInstanceWithContext(
                    "com.sun.star.frame.Desktop", context).terminate()
            except Exception:
                pass  # the bridge goes down with the office
            office.wait(timeout=60)
        finally:
            if office.poll() is None:
                office.kill()
                office.wait()


if __name__ == "__main__":
    main()
