#!/usr/bin/env python3
# make-shop-popup.py: writes data/ui/PopupShop.json, the skin shop's template with one item per skin.
import json
import os
import sys

SKINS = 27


def rect(size=None, stretch=False, anchor=None, pivot=None):
    r = {"type": "RectTransform"}
    if stretch:
        r["stretch"] = True
    if size:
        r["size"] = size
    if anchor:
        r["anchorMin"] = anchor
        r["anchorMax"] = anchor
    if pivot:
        r["pivot"] = pivot
    return r


def label(text, size, colour="#ffffff", outline=None, bold=True):
    l = {"type": "Label", "text": text, "fontSize": size, "colour": colour, "bold": bold, "raycastTarget": False}
    if outline:
        l["outlineWidth"] = 3
        l["outlineColour"] = outline
    return l


def button_anim():
    return {"type": "ButtonAnim", "btnSound": "None", "pressAnimType": "Scale", "pressedTargetScale": [0.92, 0.92],
            "pressAnimEase": "OutQuad", "releaseAnimEase": "OutBack"}


def node(name, components, children=None, position=None, active=True):
    n = {"name": name}
    if position:
        n["position"] = position + [0]
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def item(i):
    card = node("Card", [rect([140, 204]), {"type": "Image", "colour": "#ffffff", "rounding": 22, "borderWidth": 4,
                                              "borderColour": "#c5cfe6", "raycastTarget": False}])
    preview = node("Preview", [rect([104, 104]), {"type": "Image", "colour": "#ffffff"}, {"type": "QFButton"},
                               button_anim()], position=[0, 50])
    # Two short lines between the picture and the button: the figure over what it raises.
    bonus = node("Bonus", [rect([140, 48]), label("", 17, "#1f2d55")], position=[0, -23])
    ads = node("AdsButton", [rect([128, 50]), {"type": "Image", "colour": "#2f9e44", "rounding": 22, "borderWidth": 4,
                                              "borderColour": "#1b5e20"}, {"type": "QFButton"}, button_anim()],
               [node("AdIcon", [rect([40, 40], anchor=[0, 0.5], pivot=[0, 0.5]),
                                {"type": "Image", "picture": "ad", "raycastTarget": False}], position=[8, 0]),
                node("Text", [rect([74, 44], anchor=[1, 0.5], pivot=[1, 0.5]), label("0/1", 30, outline="#1b5e20")],
                     position=[-8, 0])], position=[0, -76])
    wear = node("SelectButton", [rect([128, 50]), {"type": "Image", "colour": "#1f5fa8", "rounding": 22,
                                                  "borderWidth": 4, "borderColour": "#0e3566"},
                                 {"type": "QFButton"}, button_anim()],
                [node("Text", [rect(stretch=True), label("WEAR", 28, outline="#0e3566")])], position=[0, -76],
                active=False)
    worn = node("Selected", [rect([148, 212]), {"type": "Image", "colour": "#00000000", "rounding": 26,
                                                 "borderWidth": 8, "borderColour": "#37b24d", "raycastTarget": False}],
                [node("Badge", [rect([52, 52], anchor=[1, 1]), {"type": "Image", "colour": "#37b24d",
                                                                 "rounding": 26, "raycastTarget": False}],
                      [node("Check", [rect([40, 40]), {"type": "Image", "picture": "check", "raycastTarget": False}])],
                      position=[-10, -10])], active=False)
    # Paths run from the template's root.
    at = "Sheet/Grid/Item%d/" % i
    return node("Item%d" % i, [rect([140, 204]), {
        "type": "ShopItem", "previewButton": at + "Preview", "adsButton": at + "AdsButton",
        "selectButton": at + "SelectButton", "selectedVisual": at + "Selected", "adsButtonText": at + "AdsButton/Text",
        "icon": at + "Preview", "bonusText": at + "Bonus"}], [card, preview, bonus, ads, wear, worn])


def popup():
    sheet_children = [
        node("Ribbon", [rect([520, 110], anchor=[0.5, 1]), {"type": "Image", "colour": "#ae3ec9", "rounding": 40,
                                                           "borderWidth": 6, "borderColour": "#5f1e73",
                                                           "raycastTarget": False}],
             [node("Title", [rect(stretch=True), label("SKINS", 66, outline="#5f1e73")])], position=[0, -6]),
        node("CloseButton", [rect([110, 110], anchor=[1, 1]), {"type": "Image", "colour": "#e03131", "rounding": 55,
                                                              "borderWidth": 6, "borderColour": "#8a1c1c"},
                             {"type": "QFButton"}, dict(button_anim(), btnSound="Button")],
             [node("X", [rect([64, 64]), {"type": "Image", "picture": "close", "raycastTarget": False}])],
             position=[-70, -40]),
        node("Grid", [rect([1040, 848]), {"type": "ShopController", "columns": 7, "cellWidth": 148,
                                           "cellHeight": 212}], [item(i) for i in range(SKINS)], position=[0, -48]),
    ]
    sheet = node("Sheet", [rect([1080, 1000], anchor=[0.5, 0], pivot=[0.5, 0]),
                           {"type": "Image", "colour": "#fff6e5", "rounding": 56, "borderWidth": 10,
                            "borderColour": "#2b3a67"}], sheet_children, position=[0, -20])
    return {"name": "PopupShop", "components": [
        rect(stretch=True), {"type": "CanvasGroup"},
        {"type": "PopupShop", "CloseButton": "Sheet/CloseButton", "shop": "Sheet/Grid"},
        {"type": "PanelAnim", "animIn": "FromScale", "animInTime": 0.3, "initScale": 0.8, "animInEase": "OutBack",
         "animOut": "ToScale", "animOutTime": 0.2, "targetScale": 0.8, "animOutEase": "InQuad", "popup": "Sheet",
         "rootGraphic": ""}], "children": [sheet]}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "ui", "PopupShop.json")
    with open(out, "w") as f:
        json.dump(popup(), f, indent=1)
        f.write("\n")
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
