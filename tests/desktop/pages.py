# SPDX-License-Identifier: GPL-3.0-or-later
"""Pages for the scanner's file-reader backend to serve, made to measure for a test."""

import os
import subprocess

# The dialog scans 1-bit pages at 300 dots per inch and colour pages at 100.
BITONAL_DPI = 300
COLOUR_DPI = 100


def read_pnm_size(path):
    """(magic, width, height) of a binary PBM (P4) or PPM (P6) file."""
    with open(path, "rb") as page:
        head = page.read(512)
    fields = []
    i = 0
    while len(fields) < (3 if head[:2] == b"P4" else 4) and i < len(head):
        if head[i:i + 1] == b"#":
            while i < len(head) and head[i:i + 1] != b"\n":
                i += 1
        elif head[i:i + 1].isspace():
            i += 1
        else:
            start = i
            while i < len(head) and not head[i:i + 1].isspace():
                i += 1
            fields.append(head[start:i])
    if len(fields) < 3 or fields[0] not in (b"P4", b"P6"):
        raise ValueError("%s is not a binary PBM or PPM file" % path)
    return fields[0].decode(), int(fields[1]), int(fields[2])


def describe_currency(synth):
    """The demo currency as the bill renderer describes it: name, bill size in
    hundredths of an inch, denominations."""
    text = subprocess.run([synth, "--describe"], capture_output=True, text=True,
                          check=True).stdout
    fields = {}
    for line in text.splitlines():
        key, _, value = line.partition(" ")
        fields[key] = value.strip()
    return {"name": fields["name"], "bill_width": int(fields["bill-width"]),
            "bill_height": int(fields["bill-height"]),
            "denominations": fields["denominations"].split()}


def render_bill(synth, out_path, denomination, side, orient, colour):
    """A clean scan of one view of a demo bill, as the scanner's file-reader serves it."""
    command = [synth, "--denomination", str(denomination), "--side", str(side),
               "--orient", str(orient), "--format", "pnm", "--out", out_path]
    if colour:
        command.append("--colour")
    subprocess.run(command, check=True, capture_output=True)


def write_plain_bill(out_path, magic, width, height, bill_width, bill_height, dpi):
    """A page of width x height pixels, white but for a solid dark rectangle of the
    bill's size (hundredths of an inch) in the top-left corner: it passes a size check,
    and carries no design to match."""
    dark_w = min(width, bill_width * dpi // 100)
    dark_h = min(height, bill_height * dpi // 100)
    if magic == "P4":
        row_bytes = (width + 7) // 8
        dark_row = bytearray(row_bytes)
        for x in range(dark_w):
            dark_row[x // 8] |= 0x80 >> (x % 8)
        rows = [bytes(dark_row)] * dark_h + [bytes(row_bytes)] * (height - dark_h)
        header = b"P4\n%d %d\n" % (width, height)
    else:
        dark_row = b"\x18\x18\x18" * dark_w + b"\xff\xff\xff" * (width - dark_w)
        rows = [dark_row] * dark_h + [b"\xff\xff\xff" * width] * (height - dark_h)
        header = b"P6\n%d %d\n255\n" % (width, height)
    with open(out_path + ".new", "wb") as out:
        out.write(header)
        out.write(b"".join(rows))
    os.replace(out_path + ".new", out_path)


def write_plain_bill_like(sample_path, currency, out_path):
    """A plain bill page of the same kind and size as a sample page."""
    magic, width, height = read_pnm_size(sample_path)
    dpi = BITONAL_DPI if magic == "P4" else COLOUR_DPI
    write_plain_bill(out_path, magic, width, height, currency["bill_width"],
                     currency["bill_height"], dpi)
