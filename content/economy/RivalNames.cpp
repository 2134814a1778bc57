/*
 * Holds the fixed pool of display names that the scene builder gives to the leaderboard for its
 * generated rivals. The pool is one constant list, made on first use and kept until the program
 * ends, so every caller sees the same names in the same order. The three groups only help whoever
 * edits the list: at run time nothing marks where one ends and the next begins.
 */
#include "content/economy/RivalNames.h"

namespace content {

// Returns a reference to the stored list, so a caller may keep it for the whole run but can't
// change the names through it. The list takes its size from its entries, so a name can be added
// without updating a count.
const std::vector<std::string>& RivalNames() {
    // Names must differ as whole strings: Chloe and Chloe.B count as two. Keep the comma after
    // each entry, also at the end of a line, because C++ joins neighbouring string literals and
    // would turn two names into one long one without an error.
    static const std::vector<std::string> names = {
        // Plain first names.
        "Alex", "Taylor", "Jordan", "Charlie", "Sam", "Morgan", "Quinn", "Blake", "Drew", "Casey",
        "Riley", "Avery", "Jamie", "Robin", "Parker", "Reese", "Skyler", "Emerson", "Rowan", "Finley",
        "Hayden", "Sage", "Dakota", "Jesse", "Kendall", "Logan", "Micah", "Noel", "Peyton", "Remy",
        "Emma", "Liam", "Olivia", "Noah", "Ava", "Ethan", "Mia", "Lucas", "Chloe", "Mason",
        "Sofia", "Mateo", "Valentina", "Diego", "Camila", "Santiago", "Lucia", "Javier", "Ines", "Pablo",
        "Giulia", "Marco", "Chiara", "Luca", "Francesca", "Matteo", "Elena", "Davide", "Martina", "Paolo",
        "Lena", "Jonas", "Mila", "Felix", "Hannah", "Lukas", "Greta", "Moritz", "Frieda", "Tobias",
        "Camille", "Hugo", "Manon", "Louis", "Chloe.B", "Theo", "Juliette", "Bastien", "Margaux", "Antoine",
        "Sven", "Ingrid", "Bjorn", "Astrid", "Lars", "Freya", "Erik", "Sigrid", "Nils", "Elsa",
        "Piotr", "Agnieszka", "Tomasz", "Zofia", "Marek", "Ivana", "Dmitri", "Natasha", "Alexei", "Katya",
        "Yuki", "Haruto", "Sakura", "Ren", "Aoi", "Kenji", "Hina", "Sota", "Mei", "Daiki",
        "Minjun", "Seoyeon", "Jiho", "Hana", "Taeyang", "Yuna", "Wei", "Xiaoling", "Jun", "Lan",
        "Aarav", "Priya", "Rohan", "Ananya", "Vikram", "Isha", "Arjun", "Kavya", "Sanjay", "Meera",
        "Omar", "Layla", "Yusuf", "Amira", "Karim", "Noor", "Tariq", "Salma", "Zaid", "Yasmin",
        "Emre", "Elif", "Can", "Zeynep", "Baran", "Defne", "Kwame", "Amara", "Chidi", "Zola",
        "Tunde", "Ngozi", "Kofi", "Abena", "Thabo", "Lerato", "Sipho", "Nia", "Jabari", "Imani",
        "Joao", "Beatriz", "Tiago", "Mariana", "Rafael", "Larissa", "Caio", "Fernanda", "Bruno", "Leticia",
        "Siobhan", "Cillian", "Niamh", "Oisin", "Aoife", "Declan", "Eilidh", "Callum", "Isla", "Angus",
        "Kai", "Leilani", "Mana", "Tane", "Aroha", "Nikolai", "Mirela", "Stefan", "Dragana", "Luka",
        "Eszter", "Bence", "Katalin", "Andras", "Tereza", "Jakub", "Marta", "Ondrej", "Ana", "Vuk",
        "Mikko", "Aino", "Eetu", "Helmi", "Ilona",
        // Handles.
        "xXShadowXx", "NightOwl42", "Sn1per_Joe", "PixelPanda", "quietfox", "Ghost_07", "LilMoth", "KaiTheSly",
        "ZeroNoise", "Vex", "mrBlink", "ninja_nana", "Tofu99", "K4tana", "Wisp", "DJ_Dusk", "Lumi.x", "R3d",
        "FrostByte", "sneaky_pete", "Owlbear", "Juno_88", "ace.of.shades", "mo", "T-Rex", "NoScope_Nia",
        "Captain_Hush", "Sly_Cooperative", "b0nes", "ChaiLatte", "Moonwalker", "Echo-9", "silentbob77",
        "Kitsune", "GG_EZ", "PapaBear", "Nyx", "Shinobi_K", "luna_lu", "Bolt", "HideAndSeek", "ZZ_top", "Ivy_L",
        "Marz", "Jett", "Okami", "Pyro_Pia", "Snek", "Cobalt", "TheQuietOne",
        // Short phrases.
        "Not A Spy", "Just Passing", "Shh Please", "Sneaky Snack", "Back In 5", "Lights Out",
        "No Alarms", "In The Vents", "Totally Normal", "Blink Twice", "Cat On Keys", "Mom Calling",
        "Slow And Low", "Nobody Home", "One More Try", "Cardboard Box",
    };
    return names;
}

}  // namespace content
