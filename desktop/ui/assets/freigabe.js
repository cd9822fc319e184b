// The entry of the proof approval.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'freigabe', 'Zur Ansicht');
