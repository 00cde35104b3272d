/*
 * Lays out the parents' guide as one scrolling column of three chapters: what is taught, what is
 * stored and what is sent. AddChapter makes the heading and returns the chapter, so that whatever
 * is added next goes below it. The last two chapters take their statement keys from the same
 * source as the consent dialog.
 */
#include "content/Parents/Guide.h"

#include "content/Kit/Inputs.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Texts.h"
#include "content/Parents/Privacy.h"
#include "content/Sections/Sections.h"

namespace Content {

using namespace Kit;

namespace {

Node AddChapter(Node guide, const std::string& icon, Tone hue, const std::string& titleKey) {
    const Node chapter = guide.Child(titleKey + ".chapter").Column({16}).Fit();
    const Node heading = chapter.Child("Heading").Row({20}).Height(84);
    Emblem(heading, icon, hue, 80);
    Text(heading, titleKey, Type::FromStart({.size = 48, .minSize = 30}));
    return chapter;
}

void AddStatements(Node chapter, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // Aligned to the top, so that the star stays beside the first line when a statement wraps.
        const Node line = chapter.Child("Statement").Row({20, Insets::Symmetric(12, 0), Anchor::TopLeft}).Fit();
        Icon(line.Child("Bullet").Size({68, 44}), "star", Palette::SoftInk, 26);
        Paragraph(line, key, Type::FromStart(Type::Small));
    }
}

void AddSubjects(Node chapter) {
    const Node row = chapter.Child("Subjects").Row({12}).Height(116);
    // A choice of sections, not all of them. Each needs a tile picture under its id: "Powers"
    // loads "ui/tiles#Powers".
    for (const char* section : {"Addition20", "Subtraction20", "Multiplication100.Learning", "Fractions", "Powers"})
        row.Child(section).Add<UI::Image>(TilePictureOf({section}), UI::ImageMode::KeepAspect);
}

} // namespace

void AddParentsGuide(Node panel) {
    const Scroller scroller(panel);
    // Clear of the wooden frame and its shade, so that a line fades out before it reaches them.
    scroller.view.Stretch({20, 28, 20, 40});
    scroller.AddFadedEnds(Palette::Cream);
    scroller.AddThumb();
    const Node guide = scroller.content.Column({40, {36, 24, 36, 40}});

    const Node learning = AddChapter(guide, "book", Tone::Leaf, "parents.learning.title");
    // Comes before the statements, so that the pictures stand right under the heading.
    AddSubjects(learning);
    AddStatements(learning, {"parents.learning.subjects", "parents.learning.steps", "parents.learning.mistakes"});
    AddStatements(AddChapter(guide, "shield", Tone::Sky, "privacy.stored.title"), WhatIsStored());
    AddStatements(AddChapter(guide, "cloud", Tone::Plum, "privacy.sent.title"), WhatIsSent());
}

} // namespace Content
